#include "core/constraints/platform_data.h"

#include "core/constraints/constrained_set.h"
#include "core/features/page_sizes.h"
#include "core/paper/regional_defaults.h"
#include "platform/user_preferences.h"

namespace {

template <PdNumberSetting Dt>
bool IsUsableLength(const Dt& length) {
  return length.Val() != 0 && length.Val() >= Dt::sc_definition.minimum &&
         length.Val() <= Dt::sc_definition.maximum;
}

// A paper of the user's own knows whether it came from the printer. Its name alone identifies it.
PdPageSizeType_e GetPageSizeType(const PdCoreData& record, const PdPlatformData& data) {
  PdPageSizes_t papers;
  PdReadCustomPaperSizes(papers);
  for (const PdPageSizeData& paper : papers)
    if (data.IsPageSizeEqual(paper.name.View())) return paper.fromEngine;
  return record.Member<DtPageSizeType>().Enum();
}

}  // namespace

void PdPlatformData::Init() {
  pageSizeName.Set("");
  pageSize.Set(PdGetDefaultPageSize());
  customPageSizeHeight.Set(0);
  customPageSizeWidth.Set(0);
  orientation.Set(PdOrientation_e::kPort);
  inputSlot.Set(PdInputSlot_e::kAuto);
  numCopies.Set(gc_dfNumCopies.defaultValue);
}

bool PdPlatformData::IsPageSizeEqual(std::string_view name) const {
  return !name.empty() && pageSizeName.View() == name;
}

void PlatformData2CoreData(PdCoreData* record, const PdPlatformData* data,
                           const PdInstallableOptions* options, ModificationHandling_e handling,
                           PdDataTraitReferences_t* changedTraits) {
  if (!record || !data) return;

  const auto merge = [&]<class Dt>(const Dt& given) {
    if (given != record->Member<Dt>())
      PdConstrainedSet<Dt>(*record, static_cast<typename Dt::Value_t>(given.Val()), changedTraits,
                           options);
  };
  if (handling == ModificationHandling_e::kTakeInputSlot &&
      data->inputSlot != PdInputSlot_e::kNotSet)
    merge(data->inputSlot);
  if (data->orientation != PdOrientation_e::kNotSet) merge(data->orientation);
  merge(data->numCopies);

  // The page size is set even if it is the same, so that the whole record is checked against it.
  const bool custom = data->pageSize == PdPageSize_e::kCustom;
  if (custom &&
      !(IsUsableLength(data->customPageSizeWidth) && IsUsableLength(data->customPageSizeHeight)))
    return;
  const PdMultiVals<DtPageSizeName, DtPageSizeType, DtCustomPageSizeWidth, DtCustomPageSizeHeight,
                    DtPageSize>
      paper(data->pageSizeName.Val(), GetPageSizeType(*record, *data),
            custom ? data->customPageSizeWidth.Val() : 0,
            custom ? data->customPageSizeHeight.Val() : 0, data->pageSize.Enum());
  PdConstrainedSet(*record, paper, changedTraits, options);
}

bool PdReadCustomPaperSizes(PdPageSizes_t& papers) {
  const auto userPapers = platform::CustomPapers();
  for (const platform::CustomPaper& paper : userPapers)
    papers.push_back({
        .fromEngine =
            paper.fromEngine ? PdPageSizeType_e::kFromEngine : PdPageSizeType_e::kNotFromEngine,
        .pageSize = PdPageSize_e::kCustom,
        .height = PdPointsToMicrometres(paper.height),
        .width = PdPointsToMicrometres(paper.width),
        .name = PdPaperName_t(paper.name),
    });
  return !userPapers.empty();
}

PdLanguage_e PdGetPpdLanguage(const platform::PpdFile* ppd) {
  if (!ppd) return PdLanguage_e::kUSEnglish;
  for (std::uint32_t index = 0; index < gc_dfLanguage.OptionCount(); ++index) {
    const auto language = static_cast<PdLanguage_e>(index);
    const char* code = gc_dfLanguage.Option(index).codes.ppdCode;
    if (language != PdLanguage_e::kUSEnglish && code && ppd->LanguageVersion() == code)
      return language;
  }
  return PdGetAutoDetectedLanguage();
}
