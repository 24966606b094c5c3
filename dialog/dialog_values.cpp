#include "dialog/dialog_values.h"

#include <array>

#include "core/features/page_sizes.h"
#include "core/localization/localization.h"
#include "core/paper/page_size_search.h"
#include "utility/mv_identity.h"
#include "utility/mv_text.h"

namespace {

std::optional<std::uint32_t> FindPpdChoice(const PdEnumFeature& definition,
                                           std::string_view choice) {
  for (std::uint32_t index = 0; index < definition.OptionCount(); ++index) {
    const char* code = definition.options[index].codes.ppdCode;
    if (code && choice == code) return index;
  }
  return std::nullopt;
}

PdInputSlot_e getInputSlot(const platform::PrintSettings& settings) {
  const auto value = settings.GetValue(gc_dfInputSlot.codes.ppdCode);
  const auto* tray = value ? std::get_if<std::string>(&*value) : nullptr;
  if (!tray) return PdInputSlot_e::kAuto;
  const auto index = FindPpdChoice(gc_dfInputSlot, *tray);
  return index ? PdInputSlot_e{*index} : PdInputSlot_e::kNotSet;
}

PdOrientation_e getOrientation(const platform::PageFormat& format) {
  using enum platform::PageOrientation_e;
  const bool landscape =
      format.orientation == kLandscape || format.orientation == kReverseLandscape;
  return landscape ? PdOrientation_e::kLand : PdOrientation_e::kPort;
}

std::uint16_t getCopies(const platform::PrintSettings& settings) {
  return static_cast<std::uint16_t>(settings.GetCopies().value_or(gc_dfNumCopies.defaultValue));
}

// The extents decide; the name only tells apart the sizes that have the same extents.
PdPageSize_e FindPageSize(const platform::Paper& paper, PdLanguage_e language) {
  if (paper.isCustom) return PdPageSize_e::kCustom;
  const wchar_t* name = nullptr;
  if (const auto index = FindPpdChoice(gc_dfPageSize, paper.ppdName.value_or("")))
    name = LocalizeFeature(language, gc_dfPageSize.options[*index].localizationId);
  return PdFindPageSizeForPaperExtensions(paper.width, paper.height, name);
}

std::uint32_t PointsToRecordUnits(double points) {
  return MvConvertFactor(PdPointsToMicrometres(points), gc_paperUnitFactor, gc_recordUnitFactor);
}

void SetPaper(PdPlatformData& data, const platform::Paper& paper, PdLanguage_e language) {
  const PdPageSize_e pageSize = FindPageSize(paper, language);
  data.pageSize.Set(pageSize);

  const std::string name =
      paper.isCustom
          ? paper.name.value_or("")
          : GetLocalizedOption(language, gc_dfPageSize, static_cast<std::uint32_t>(pageSize)).first;
  std::array<char, DtPageSizeName::sc_size> wholeCharacters;
  data.pageSizeName.Set(MvUtf8Copy(wholeCharacters, name));

  MvDimension extents = PdGetPaperSizeExtensions(pageSize, gc_recordUnitFactor);
  if (extents.IsZero())
    extents = {PointsToRecordUnits(paper.width), PointsToRecordUnits(paper.height)};
  data.customPageSizeWidth.Set(extents.width);
  data.customPageSizeHeight.Set(extents.height);
}

}  // namespace

PdPlatformData getPlatformData(platform::PDEPluginCallback& host, const platform::PpdFile& ppd) {
  const platform::PrintSettings& settings = host.printSettings();
  const platform::PageFormat format = host.pageFormat();

  PdPlatformData data;
  data.inputSlot.Set(getInputSlot(settings));
  data.orientation.Set(getOrientation(format));
  data.numCopies.Set(getCopies(settings));
  SetPaper(data, format.paper, PdGetPpdLanguage(&ppd));
  return data;
}

std::string getPrinterId(platform::PDEPluginCallback& host) {
  return MvPrinter(host.PMPrinter()).GetId();
}

std::string getUserName() { return MvGetUserName(); }
