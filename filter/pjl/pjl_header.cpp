#include "filter/pjl/pjl_header.h"

#include <concepts>
#include <vector>

#include "core/defaults/code_lookup.h"
#include "core/paper/media.h"
#include "core/record/comparison.h"
#include "filter/page_specific_forms.h"
#include "filter/pjl/password_cipher.h"
#include "filter/pjl/setting_writers.h"

namespace {

template <class Dt, class... Settings>
concept OneOf = (std::same_as<Dt, Settings> || ...);

template <class Dt>
concept CustomScreenSetting =
    OneOf<Dt, DtScreenDotCyan, DtScreenDotMagenta, DtScreenDotYellow, DtScreenDotBlack,
          DtScreenFreqCyan, DtScreenFreqMagenta, DtScreenFreqYellow, DtScreenFreqBlack,
          DtScreenAngleCyan, DtScreenAngleMagenta, DtScreenAngleYellow, DtScreenAngleBlack>;

// The value that leaves a setting to the printer's colour configuration; null where there is none.
template <class Dt>
constexpr const char* AlternativeOf() {
  if (OneOf<Dt, DtToneCurveImage, DtToneCurveTextGraphics>) return "_DEFAULT";
  if (OneOf<Dt, DtPureBlack, DtCompositeOverprint>) return "3";
  if (OneOf<Dt, DtGrayReplacementRgb, DtGrayReplacementCmyk, DtBlackOverprint, DtSpotColor,
            DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk, DtRGBSimulation, DtPdfxOutputIntent>)
    return "DEFAULT";
  return nullptr;
}

// Passwords whose definitions have no key.
constexpr auto sc_boxFolderPassword = PdPdlLanguages::Pjl("BOXFOLDERPASSWORD");
constexpr auto sc_holdKey = PdPdlLanguages::Pjl("HOLDKEY2");
constexpr auto sc_userKey = PdPdlLanguages::Pjl("QVUSERKEY2");

// Write has one overload for each setting that needs more than the first does.
class HeaderWriter {
 public:
  HeaderWriter(std::string& header, const PdCoreData& record, PjlOutputKind_e kind)
      : header_(header),
        record_(record),
        kind_(kind),
        media_(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_e::kProfileOrTray)) {}

  // Choices and numbers with a key are always sent, texts only where an overload says so.
  template <class Dt>
  void Write(const Dt& setting) {
    constexpr const char* alternative = AlternativeOf<Dt>();
    if constexpr (PjlKeyOf(Dt::sc_definition.codes).empty())
      return;
    else if constexpr (alternative != nullptr && PdChoiceSetting<Dt>)
      ConvertToPjlSingleWithAlternative<Dt>(nullptr, nullptr, &header_, &record_, alternative,
                                            kind_);
    else if constexpr (alternative != nullptr)
      ConvertToPjlArrayWithAlternative<Dt>(nullptr, nullptr, &header_, &record_, alternative,
                                           kind_);
    else if constexpr (PdChoiceSetting<Dt>)
      WriteChoice(Dt::sc_definition, setting.Val());
    else if constexpr (PdNumberSetting<Dt>)
      WriteNumber(setting);
  }

  // The printer has one page loop, and a split booklet has the first claim on it.
  void Write(const DtBookletSplittingPages& pages) {
    if (Is(PdBookletSplitting_e::kTrue)) WriteNumber(pages);
  }
  void Write(const DtDivideOutputPages& pages) {
    if (Is(PdDivideOutput_e::kTrue) && !Is(PdBookletSplitting_e::kTrue)) WriteNumber(pages);
  }

  template <OneOf<DtHorizontalOverlap, DtVerticalOverlap> Dt>
  void Write(const Dt& overlap) {
    if (Is(PdPosterPrint_e::kDivided) || Is(PdPosterPrint_e::kCentralDivided)) WriteNumber(overlap);
  }

  template <OneOf<DtCustomTargetPaperSizeWidth, DtCustomTargetPaperSizeHeight> Dt>
  void Write(const Dt& extent) {
    if (Is(PdTargetPaperSize_e::kCustom)) WriteNumber(extent);
  }

  void Write(const DtZoom& zoom) {
    if (Is(PdScaleToFit_e::kFalse)) WriteNumber(zoom);
  }

  void Write(const DtOffsetCopies&) {
    const bool offset = Is(PdOffsetCopies_e::kTrue) || Is(PdOffsetPages_e::kTrue);
    WriteChoice(gc_dfOffset, offset ? PdOffset_e::kTrue : PdOffset_e::kFalse);
  }

  // The automatic tray's keys describe the media in use, whichever tray or profile that comes from.
  void Write(const DtMediaTypeAuto&) { WriteChoice(gc_dfMediaTypeAuto, media_.mediaType); }
  void Write(const DtMediaWeightAuto&) { WriteChoice(gc_dfMediaWeightAuto, media_.mediaWeight); }
  void Write(const DtMediaColorAuto&) { WriteChoice(gc_dfMediaColorAuto, media_.mediaColor); }
  void Write(const DtCustomMediaColorNameAuto&) {
    if (media_.mediaColor == PdMediaColorAuto_e::kCustom)
      WriteText(gc_dfCustomMediaColorNameAuto.codes, media_.customColorName.View());
  }
  void Write(const DtMediaPrepunchedAuto&) {
    WriteChoice(gc_dfMediaPrepunchedAuto, media_.prepunched);
  }
  void Write(const DtWeightUnitAuto&) { WriteChoice(gc_dfWeightUnitAuto, media_.weightUnit); }

  // Sent with every job, so a header can hold this key twice.
  void Write(const DtCustomMediaColorNamePBTray&) {
    ConvertToPjlArray<DtCustomMediaColorNamePBTray>(gc_dfCustomMediaColorNamePBTray, nullptr,
                                                    nullptr, &header_, &record_, kind_);
  }

  // It belongs to the per-page sets, which the header does not carry.
  void Write(const DtPageSpecificRepeatToPage&) {}

  void Write(const DtCyanMappingColor& color) { WriteMapping(PdCyanMapping_e::kTrue, color); }
  void Write(const DtMagentaMappingColor& color) { WriteMapping(PdMagentaMapping_e::kTrue, color); }
  void Write(const DtYellowMappingColor& color) { WriteMapping(PdYellowMapping_e::kTrue, color); }
  void Write(const DtBlackMappingColor& color) { WriteMapping(PdBlackMapping_e::kTrue, color); }

  void Write(const DtPIComment& comment) { WriteUnlessEmpty(comment); }

  void Write(const DtSpotColorTable& table) {
    if (!Is(PdSpotColorTable_e::kNoSet)) WriteUnlessEmpty(table);
  }

  void Write(const DtAlternativeColorTable& table) {
    if (Is(PdAlternativeColorTable_e::kNoSet)) {
      WriteChoice(gc_dfAlternativeColor, PdAlternativeColor_e::kOff);
    } else if (Is(PdAlternativeColorTable_e::kPrinterDefault)) {
      WriteChoice(gc_dfAlternativeColor, PdAlternativeColor_e::kPrinterDefault);
    } else {
      WriteChoice(gc_dfAlternativeColor, PdAlternativeColor_e::kOn);
      WriteText(gc_dfAlternativeColorTable.codes, table.View());
    }
  }

  template <CustomScreenSetting Dt>
  void Write(const Dt& screen) {
    if (Is(PdScreeningMode_e::kCustom)) WriteChoice(Dt::sc_definition, screen.Val());
  }

  void Write(const DtFormRepeatToPage& page) {
    if (Is(PdFormRepeatMode_e::kOn)) WriteNumber(page);
  }

  void Write(const DtPageSpecificForms&) {
    PdFormList_t forms;
    std::vector<std::string> texts;
    if (!PdFormatPageSpecificForms(record_, forms, texts)) return;
    for (const std::string& text : texts) WriteText(gc_dfPageSpecificForms.codes, text);
  }

  void Write(const DtAccountTrackDepartmentName& name) {
    if (Is(PdAccountTrack_e::kTrue)) WriteText(gc_dfAccountTrackDepartmentName.codes, name.View());
  }
  void Write(const DtAccountTrackPassword& password) {
    if (Is(PdAccountTrack_e::kTrue))
      WritePassword(gc_dfAccountTrackPassword.codes, password.View());
  }

  void Write(const DtOutputMethodFolderNamePassword& password) {
    const PdOutputMethod_e method = record_.Member<DtOutputMethod>().Enum();
    const bool storesJob =
        method >= PdOutputMethod_e::kHoldPrint && method <= PdOutputMethod_e::kSaveInUB;
    if (storesJob) WritePassword(sc_boxFolderPassword, password.View());
  }
  void Write(const DtWaitModePassword& password) {
    if (Is(PdOutputMethod_e::kSecure)) WritePassword(sc_holdKey, password.View());
  }

  void Write(const DtPdfPassword& password) {
    if (Is(PdEncryptPdf_e::kTrue)) WritePassword(gc_dfPdfPassword.codes, password.View());
  }

  void Write(const DtUserAuthenticationPassword& password) {
    ConvertToPjlUserAuthentication(password);
  }

 private:
  template <class Choice>
  bool Is(Choice value) const {
    return PdIsEqual<PdSettingOf<Choice>>(record_, nullptr, value);
  }

  // A value beyond the options, such as a custom size or "not set", has no code.
  void WriteChoice(const PdEnumFeature& definition, auto choice) {
    const auto [code, isOption] =
        GetPdlCode4Enums(definition, choice, PdPdlLanguages::PdlLanguage_e::kPjl);
    if (code && isOption)
      AppendPjlSetLine(header_, definition.codes, code, PjlQuoting_e::kWhenNeeded, kind_);
  }

  template <class Dt>
  void WriteNumber(const Dt&) {
    ConvertToPjlRange<Dt>(nullptr, nullptr, &header_, &record_, kind_);
  }

  void WriteText(const PdPdlLanguages& codes, std::string_view text) {
    AppendPjlSetLine(header_, codes, text, PjlQuoting_e::kAlways, kind_);
  }

  void WritePassword(const PdPdlLanguages& codes, std::string_view password) {
    WriteText(codes, QVEncrypt(password));
  }

  template <class Dt>
  void WriteUnlessEmpty(const Dt& text) {
    if (!text.View().empty()) WriteText(Dt::sc_definition.codes, text.View());
  }

  void WriteMapping(auto on, const auto& spotColor) {
    if (Is(on)) WriteUnlessEmpty(spotColor);
  }

  void ConvertToPjlUserAuthentication(const DtUserAuthenticationPassword& password) {
    if (!Is(PdUserAuthentication_e::kOff) && !Is(PdUserAuthenticationPublic_e::kTrue))
      WritePassword(sc_userKey, password.View());
  }

  std::string& header_;
  const PdCoreData& record_;
  const PjlOutputKind_e kind_;
  const PdMediaData media_;
};

}  // namespace

std::string PdConvertToPjlHeader(const PdCoreData& record, PjlOutputKind_e kind) {
  std::string header = std::string(gc_universalExit) + "@PJL\r\n";
  HeaderWriter writer(header, record, kind);
  ForEachSetting([&]<class Dt>() { writer.Write(record.Member<Dt>()); });
  return header + "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n";
}
