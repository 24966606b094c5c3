// The rules of the settings that decide which toners print: the colour mode, separation, CIE
// colour, the mappings of a toner to another colour, and toner save.
#include "core/constraints/media_color_stamp_rules/color_steps.h"
#include "core/constraints/media_color_stamp_rules/form_rules.h"
#include "core/constraints/rules.h"

namespace {

void SwitchOffConversions(Change change) {
  change.SwitchOff<DtRGBConversion, DtRGBSimulation, DtCMYKConversion, DtPaperSimulation,
                   DtPaperTypeLink>();
}

// These act on the colours that the document itself states.
void SwitchOffDocumentColorHandling(Change change) {
  change.SwitchOff<DtSpotColor, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk>();
  change.Replace(PdGrayReplacementRgb_e::kAll, PdGrayReplacementRgb_e::kOff);
  change.Replace(PdGrayReplacementCmyk_e::kAll, PdGrayReplacementCmyk_e::kOff);
  change.SwitchOff<DtGrayReplacementRgb, DtGrayReplacementCmyk>();
}

void BlackenStamps(Change change) {
  using enum PdTrimLineColor_e;
  change.SwitchOff<DtDateColor, DtPageNumberingColor, DtSetNumberingColor>();
  change.Replace({kCyan, kMagenta, kYellow}, kBlack);
}

// Under this PDF interpreter, grayscale and CIE colour go on and off together.
bool DoesGrayScaleNeedCieColor(Change change) {
  return IsPdfMode(GetConstraintsMode(change)) && change.Is(PdPdfRip_e::kAppe);
}

void ExcludeWhatNeedsColor(Change change) {
  ManageColorManually(change);
  BlackenStamps(change);
  change.SwitchOff<DtSeparation>();
  SwitchOffConversions(change);
  change.SwitchOff<DtPureBlack, DtBlackOverprint, DtCompositeOverprint>();
  SwitchOffDocumentColorHandling(change);
  change.Ensure(PdAlternativeColorTable_e::kNoSet);
  ClearConfigurationInForce(change);
  if (DoesGrayScaleNeedCieColor(change))
    change.Replace(PdUseCieColor_e::kFalse, PdUseCieColor_e::kTrue);
  change.SwitchOff<DtBlurPrevention>();
  SwitchOffMappings(change);
  change.SwitchOff<DtTonerSave, DtPdfxOutputIntent>();
  change.Ensure(PdDestinationProfile_e::kNoSet);
}

// A form that was rendered with the colour mode on Auto suits every job.
bool IsOfOtherColorMode(Change change, FormRendering form) {
  using enum PdColorMode_e;
  return form.colorMode == (change.Is(kGrayScale) ? kColor : kGrayScale);
}

// Once a toner stands for another colour, nothing that computes colours is right any more.
template <PdChoice Mapping>
void ApplyMappingRules(Change change) {
  if (!change.Is(Mapping::kTrue)) return;
  ManageColorManually(change);
  change.SwitchOff<DtUseCieColor>();
  EndGrayScale(change);
  SwitchOffConversions(change);
  if (change.IsAnyOf({PdPureBlack_e::kText, PdPureBlack_e::kTextGraphics}))
    change.Replace(PdBlackOverprint_e::kFalse, PdBlackOverprint_e::kTrue);
  SwitchOffDocumentColorHandling(change);
  change.SwitchOff<DtPdfxOutputIntent, DtTonerSave>();
  change.Ensure(PdAlternativeColorTable_e::kNoSet);
}

}  // namespace

template <>
void ApplyRules<DtColorMode>(Change change) {
  using enum PdColorMode_e;
  if (change.Is(kGrayScale)) ExcludeWhatNeedsColor(change);
  if (change.Is(kAuto)) change.SwitchOff<DtSeparation>();
  if (change.IsAnyOf({kAuto, kColor})) change.SwitchOff<DtUseCieColor>();
  RemoveFormsIf(change, IsOfOtherColorMode);
  CheckPpsConstraints(change);
}

// Separations are loose one-sided sheets of a colour job, not pages to be imposed, covered or
// bound.
template <>
void ApplyRules<DtSeparation>(Change change) {
  const Guarded separated = change.While(PdSeparation_e::kTrue);
  separated.SwitchOff<DtLayout, DtDuplex, DtFold, DtRingBinding>();
  separated.SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray, DtFrontCoverTray, DtBackCoverTray>();
  separated.SwitchOff<DtChapterMode, DtDivideOutput, DtPerfectBindMode>();
  separated.Replace({PdColorMode_e::kAuto, PdColorMode_e::kGrayScale}, PdColorMode_e::kColor);
  separated.SwitchOff<DtUseCieColor>();
  separated.Replace(PdCollate_e::kGroup, PdCollate_e::kSort);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtUseCieColor>(Change change) {
  if (change.Is(PdUseCieColor_e::kTrue)) {
    change.Replace({PdColorMode_e::kAuto, PdColorMode_e::kColor}, PdColorMode_e::kGrayScale);
    change.SwitchOff<DtSeparation>();
    SwitchOffMappings(change);
    change.Ensure(PdColorConfigurationPresets_e::kNoSet);
  } else if (change.Is(PdUseCieColor_e::kFalse) && DoesGrayScaleNeedCieColor(change)) {
    EndGrayScale(change);
  }
}

template <>
void ApplyRules<DtCyanMapping>(Change change) {
  ApplyMappingRules<PdCyanMapping_e>(change);
}

template <>
void ApplyRules<DtMagentaMapping>(Change change) {
  ApplyMappingRules<PdMagentaMapping_e>(change);
}

template <>
void ApplyRules<DtYellowMapping>(Change change) {
  ApplyMappingRules<PdYellowMapping_e>(change);
}

template <>
void ApplyRules<DtBlackMapping>(Change change) {
  ApplyMappingRules<PdBlackMapping_e>(change);
}

template <>
void ApplyRules<DtTonerSave>(Change change) {
  using enum PdTonerSave_e;
  if (change.IsAnyOf({kWeak, kMedium, kStrong})) RequireProcessColors(change);
}
