#include "core/defaults/defaults.h"

#include "core/features/page_sizes.h"
#include "core/paper/regional_defaults.h"
#include "core/record/version.h"
#include "utility/mv_numeric.h"

namespace {

constexpr std::uint32_t sc_noFavorite = 0xFFFF'FFFF;

// In millimetres.
constexpr double sc_tabHeightOnA4 = 40.3;
constexpr double sc_tabHeightOnLetter = 34.3;

// The byte blocks stay zero, which is an empty list.
void SetDefaultsOfDefinitions(PdCoreData& record) {
  ForEachSetting([&]<class Dt>() {
    Dt& member = record.Member<Dt>();
    constexpr auto& definition = Dt::sc_definition;
    if constexpr (PdChoiceSetting<Dt>)
      member.SetVal(definition.defaultOption);
    else if constexpr (PdNumberSetting<Dt>)
      member.SetVal(definition.defaultValue);
    else if constexpr (PdCodedTextSetting<Dt>)
      member.SetVal(definition.Option(definition.defaultOption).codes.GetFirstAvailablePdlCode());
    else if constexpr (PdTextSetting<Dt>)
      member.SetVal(definition.defaultText);
  });
}

template <class... Dt>
void MarkNotSet(PdCoreData& record) {
  (record.Member<Dt>().Set(Dt::Value_t::kNotSet), ...);
}

// Only the printer can tell which forms it holds and how its trays are loaded.
void MarkWhatThePrinterReports(PdCoreData& record) {
  record.Member<DtJobForm>().Set(PdJobForm_e::kNone);
  record.Member<DtPrepend>().Set(PdPrepend_e::kNone);
  record.Member<DtAppend>().Set(PdAppend_e::kNone);
  MarkNotSet<DtJobFormResolution, DtJobFormScreeningMode, DtJobFormColorMode>(record);
  MarkNotSet<DtPrependResolution, DtPrependScreeningMode, DtPrependColorMode>(record);
  MarkNotSet<DtAppendResolution, DtAppendScreeningMode, DtAppendColorMode>(record);
  MarkNotSet<DtPageSpecificFormsResolution, DtPageSpecificFormsScreeningMode,
             DtPageSpecificFormsColorMode>(record);

  // The perfect binder's tray keeps the default of its definition.
  MarkNotSet<DtFeedDirTray1, DtFeedDirTray2, DtFeedDirTray3, DtFeedDirTray4, DtFeedDirTray5,
             DtFeedDirTray6, DtFeedDirTray7, DtFeedDirTray8, DtFeedDirTray9, DtFeedDirPITray1,
             DtFeedDirPITray2, DtFeedDirMBT>(record);
}

template <class PageSize, class Height, class FontName>
void SetTabDefaults(PdCoreData& record, bool letter) {
  using Size_e = typename PageSize::Value_t;
  const double height = letter ? sc_tabHeightOnLetter : sc_tabHeightOnA4;
  record.Member<PageSize>().Set(letter ? Size_e::kQVLetterTab : Size_e::kQVA4Tab1);
  record.Member<Height>().Set(MvRound(Height::sc_definition.scale * height));
  record.Member<FontName>().Set(PdGetDefaultTabFont(PdLanguage_e::kAutomatic));
}

template <class Width, class Height>
void SetExtents(PdCoreData& record, PdPageSize_e size) {
  record.Member<Width>().Set(PdGetPaperSizeExtensions(size, Width::sc_definition.scale).width);
  record.Member<Height>().Set(PdGetPaperSizeExtensions(size, Height::sc_definition.scale).height);
}

void SetRegionalDefaults(PdCoreData& record) {
  const PdPageSize_e size = PdGetDefaultPageSize();
  const bool letter = PdGetPaperRegion(size) == PdPaperRegion_e::kInch;
  record.Member<DtPageSize>().Set(size);
  record.Member<DtTrimLineSize>().Set(letter ? PdTrimLineSize_e::kLetter : PdTrimLineSize_e::kA4);
  SetExtents<DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>(record, size);
  SetExtents<DtPerfectBindCustomPageSizeWidth, DtPerfectBindCustomPageSizeHeight>(record, size);
  SetTabDefaults<DtTab1PageSize, DtTab1Height, DtTab1FontName>(record, letter);
  SetTabDefaults<DtTab2PageSize, DtTab2Height, DtTab2FontName>(record, letter);
}

}  // namespace

const PdCoreData& PdGetCoreDefaults() {
  static const PdCoreData sc_defaults = [] {
    PdCoreData record;
    record.SetVersion(PdGetCoreDataVersion());
    record.SetFavorites(0, sc_noFavorite);
    SetDefaultsOfDefinitions(record);
    MarkWhatThePrinterReports(record);
    SetRegionalDefaults(record);
    return record;
  }();
  return sc_defaults;
}

std::string PdGetDefaultTabFont(PdLanguage_e language) {
  if (language == PdLanguage_e::kAutomatic) language = PdGetAutoDetectedLanguage();
  return language == PdLanguage_e::kJapanese ? "Ryumin-Light" : "ArialMT";
}
