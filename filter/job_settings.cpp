#include "filter/job_settings.h"

#include "core/constraints/constrained_set.h"
#include "core/constraints/platform_data.h"
#include "core/ppd/ppd_conversion.h"
#include "filter/comments/settings_comments.h"
#include "filter/job_options.h"

namespace {

// The administrator's default holds only for a job whose user has not been through the settings.
void ApplyDefaultDuplex(const platform::PpdFile& ppd, PdCoreData& record,
                        PdDataTraitReferences_t& changed) {
  if (record.Member<DtCoreDataLoadedFromPdUi>() == PdCoreDataLoadedFromPdUi_e::kTrue) return;
  const auto isMarked = [&](PdDefaultDuplex_e choice) {
    return ppd.IsMarked(gc_dfDefaultDuplex.codes.ppdCode,
                        gc_dfDefaultDuplex.Option(choice).codes.ppdCode);
  };
  const bool on = isMarked(PdDefaultDuplex_e::kOn);
  if (on != isMarked(PdDefaultDuplex_e::kOff))
    PdConstrainedSet<DtDuplex>(record, on ? PdDuplex_e::kTrue : PdDuplex_e::kFalse, &changed);
}

PdPlatformData PlatformDataOf(const PdCoreData& record) {
  PdPlatformData data;
  data.pageSizeName = record.Member<DtPageSizeName>();
  data.pageSize = record.Member<DtPageSize>();
  data.customPageSizeHeight = record.Member<DtCustomPageSizeHeight>();
  data.customPageSizeWidth = record.Member<DtCustomPageSizeWidth>();
  data.orientation = record.Member<DtOrientation>();
  data.inputSlot = record.Member<DtInputSlot>();
  data.numCopies = record.Member<DtNumCopies>();
  return data;
}

void ApplyPaperAndOrientation(const platform::JobOptions& options, PdCoreData& record,
                              PdDataTraitReferences_t& changed) {
  PdPlatformData data = PlatformDataOf(record);
  if (const auto paper = ReadPaper(options)) {
    data.pageSize.Set(paper->pageSize);
    data.customPageSizeWidth.Set(paper->customSize.width);
    data.customPageSizeHeight.Set(paper->customSize.height);
  }
  if (const auto orientation = ReadOrientation(options)) data.orientation.Set(*orientation);
  PlatformData2CoreData(&record, &data, nullptr, ModificationHandling_e::kKeepInputSlot, &changed);
}

std::vector<PpdFeature> FindFeatures(const platform::PpdFile& ppd, const PdCoreData& record,
                                     const PdDataTraitReferences_t& changed) {
  PdPpdPairs_t pairs;
  PdConvertToPpdCode(record, pairs, &changed);
  std::vector<PpdFeature> features;
  for (const auto& [keyword, choice] : pairs)
    if (const auto code = ppd.FindCode(keyword, choice))
      features.push_back({keyword, choice, std::string(*code)});
  return features;
}

}  // namespace

JobSettings ResolveJobSettings(const platform::JobOptions& options,
                               std::optional<platform::PpdFile> ppd) {
  JobSettings settings = {ReadRecord(options), {}};
  PdDataTraitReferences_t changed;
  if (ppd) {
    ppd->MarkDefaults();
    ppd->MarkOptions(options);
    ApplyDefaultDuplex(*ppd, settings.record, changed);
  }
  ApplyPaperAndOrientation(options, settings.record, changed);
  if (ppd) settings.features = FindFeatures(*ppd, settings.record, changed);
  if (const auto copies = ReadCopies(options))
    PdConstrainedSet<DtNumCopies>(settings.record, *copies);
  return settings;
}

DscStream MakeDscStream(const JobSettings& settings) {
  return {PdGetJobSettingsComments(settings.record) + '\n', settings.features};
}
