// Colour is managed either by a configuration in the printer or by hand. These are the rules of
// that choice, and of the settings that a configuration can bring with it.
#include "core/constraints/media_color_stamp_rules/color_steps.h"
#include "core/constraints/rules.h"

namespace {

using enum PdColorManagement_e;
using Configuration_t = PdColorConfigurationPresets_e;

// A configuration is for a colour job, and names its own profiles.
void ExcludeWhatConfigurationReplaces(Change change) {
  const Guarded configured =
      change.While([](Change now) { return !now.Is(Configuration_t::kNoSet); });
  configured.Replace(PdColorMode_e::kGrayScale, PdColorMode_e::kAuto);
  configured.SwitchOff<DtPaperTypeLink>();
  configured.Ensure(PdDestinationProfile_e::kNoSet);
  configured.Ensure(PdRGBConversion_e::kOff);
  configured.Ensure(PdCMYKConversion_e::kOff);
  configured.SwitchOff<DtUseCieColor>();
}

void AdoptSettingsOfStandardConfigurations(Change change) {
  change.Ensure(PdCompositeOverprint_e::kOff);
  change.Ensure(PdBlackOverprint_e::kFalse);
  change.Ensure(PdSpotColor_e::kTrue);
  change.While(kByProfile).Ensure(PdRGBSimulation_e::kFalse);
  change.Ensure(PdToneCurveImage_e::kNoSet);
  change.Ensure(PdToneCurveTextGraphics_e::kSameAsImage);
  change.Ensure(PdGrayReplacementCmyk_e::kOff);
  change.Ensure(PdAlternativeColorTable_e::kNoSet);
  change.Ensure(PdColorValidation_e::kFalse);
}

void AdoptSettingsOfNoConfiguration(Change change) {
  change.Ensure(PdUseColorConfigurationSettings_e::kFalse);
  change.Ensure(PdGrayReplacementRgb_e::kTextGraphics);
  change.Ensure(PdPureBlack_e::kTextGraphics);
  change.Ensure(PdUseEmbeddedProfileRgb_e::kTrue);
  change.Ensure(PdUseEmbeddedProfileCmyk_e::kFalse);
}

void AdoptSettingsOfPrinterDefault(Change change) {
  change.Ensure(PdUseColorConfigurationSettings_e::kTrue);
  change.Ensure(PdGrayReplacementRgb_e::kOff);
  change.Ensure(PdPureBlack_e::kOff);
  change.Ensure(PdUseEmbeddedProfileRgb_e::kFalse);
  change.Ensure(PdUseEmbeddedProfileCmyk_e::kFalse);
}

// What a registered configuration holds is known only to the printer, so it brings no settings.
// A group of steps, once begun, runs to its end even if one of them changes the configuration.
void FollowConfiguration(Change change) {
  ExcludeWhatConfigurationReplaces(change);
  if (HasStandardConfiguration(change)) AdoptSettingsOfStandardConfigurations(change);
  if (change.Is(Configuration_t::kNoSet)) AdoptSettingsOfNoConfiguration(change);
  if (change.Is(Configuration_t::kPrinterDefault)) AdoptSettingsOfPrinterDefault(change);
}

// The document's output intent needs either a configuration or manual management.
void DropOutputIntentIfUnconfigured(Change change) {
  change.While(kByProfile, Configuration_t::kNoSet).SwitchOff<DtPdfxOutputIntent>();
}

void ManageByProfile(Change change) {
  RequireProcessColors(change);
  change.Ensure(PdDestinationProfile_e::kNoSet);
  change.SwitchOff<DtRGBConversion, DtCMYKConversion, DtPaperTypeLink>();
  DropOutputIntentIfUnconfigured(change);
  if (HasStandardConfiguration(change)) change.SwitchOff<DtRGBSimulation>();
  FollowConfiguration(change);
}

void ManageByHand(Change change) {
  change.Ensure(Configuration_t::kNoSet);
  change.SwitchOff<DtUseColorConfigurationSettings>();
  if (!change.Is(PdRGBConversion_e::kSource) || !change.Is(PdCMYKConversion_e::kSimulation))
    change.SwitchOff<DtRGBSimulation>();
  change.SwitchOff<DtColorValidation>();
  if (change.Is(PdRGBSourceProfile_e::kNoSet)) change.SwitchOff<DtRGBSimulation>();
}

template <PdChoice UseEmbeddedProfile>
void ApplyEmbeddedProfileRules(Change change) {
  if (change.Is(UseEmbeddedProfile::kTrue)) RequireProcessColors(change);
  if (change.Is(UseEmbeddedProfile::kFalse)) change.SwitchOff<DtPdfxOutputIntent>();
}

template <PdChoice GrayReplacement>
void ApplyGrayReplacementRules(Change change) {
  if (change.IsAnyOf({GrayReplacement::kTextGraphics, GrayReplacement::kAll}))
    RequireProcessColors(change);
}

}  // namespace

template <>
void ApplyRules<DtColorManagement>(Change change) {
  if (change.Is(kByProfile)) ManageByProfile(change);
  if (change.Is(kManual)) ManageByHand(change);
}

template <>
void ApplyRules<DtColorConfigurationPresets>(Change change) {
  if (!change.Is(Configuration_t::kNoSet)) change.Replace(kManual, kByProfile);
  if (change.Is(kByProfile)) FollowConfiguration(change);
  DropOutputIntentIfUnconfigured(change);
}

template <>
void ApplyRules<DtUseColorConfigurationSettings>(Change change) {
  if (change.Is(PdUseColorConfigurationSettings_e::kTrue)) change.Replace(kManual, kByProfile);
}

template <>
void ApplyRules<DtUseEmbeddedProfileRgb>(Change change) {
  ApplyEmbeddedProfileRules<PdUseEmbeddedProfileRgb_e>(change);
}

template <>
void ApplyRules<DtUseEmbeddedProfileCmyk>(Change change) {
  ApplyEmbeddedProfileRules<PdUseEmbeddedProfileCmyk_e>(change);
}

// An output intent is a profile that is embedded in the document.
template <>
void ApplyRules<DtPdfxOutputIntent>(Change change) {
  if (!change.Is(PdPdfxOutputIntent_e::kTrue)) return;
  RequireProcessColors(change);
  if (change.Is(Configuration_t::kNoSet)) ManageColorManually(change);
  change.Replace(PdUseEmbeddedProfileRgb_e::kFalse, PdUseEmbeddedProfileRgb_e::kTrue);
  change.Replace(PdUseEmbeddedProfileCmyk_e::kFalse, PdUseEmbeddedProfileCmyk_e::kTrue);
}

template <>
void ApplyRules<DtSpotColor>(Change change) {
  if (change.Is(PdSpotColor_e::kTrue)) RequireProcessColors(change);
  if (change.Is(PdSpotColor_e::kFalse)) change.Ensure(PdSpotColorTable_e::kNoSet);
}

template <>
void ApplyRules<DtSpotColorTable>(Change change) {
  if (!change.Is(PdSpotColorTable_e::kNoSet)) change.Ensure(PdSpotColor_e::kTrue);
}

template <>
void ApplyRules<DtAlternativeColorTable>(Change change) {
  if (change.Is(PdAlternativeColorTable_e::kNoSet)) return;
  if (HasStandardConfiguration(change)) ManageColorManually(change);
  RequireProcessColors(change);
}

template <>
void ApplyRules<DtGrayReplacementRgb>(Change change) {
  ApplyGrayReplacementRules<PdGrayReplacementRgb_e>(change);
}

template <>
void ApplyRules<DtGrayReplacementCmyk>(Change change) {
  ApplyGrayReplacementRules<PdGrayReplacementCmyk_e>(change);
}
