#include "tests/core/constraints/media_color_stamp_rules/color_jobs.h"

namespace {

using enum PdColorManagement_e;
using Configuration_t = PdColorConfigurationPresets_e;

SettingValue Registered() { return Value<DtColorConfigurationPresets>("12"); }

TEST(ColorManagementRules, AStandardConfigurationBringsItsSettings) {
  const Settings_t ownSettings{PdCompositeOverprint_e::kQuality,  PdPureBlack_e::kText,
                               PdBlackOverprint_e::kTrue,         PdSpotColor_e::kFalse,
                               PdRGBSimulation_e::kTrue,          Value<DtToneCurveImage>("Soft"),
                               PdToneCurveTextGraphics_e::kNoSet, PdGrayReplacementRgb_e::kAll,
                               PdGrayReplacementCmyk_e::kAll,     PdUseEmbeddedProfileCmyk_e::kTrue,
                               PdColorValidation_e::kTrue};
  ExpectRuleCases({
      {.name = "No configuration", .set = {Configuration_t::kNoSet}, .then = UnconfiguredAnd()},
      {.name = "The printer's default takes back all but the alternative table",
       .set = {Configuration_t::kNoSet, Configuration_t::kPrinterDefault},
       .then = {PdAlternativeColorTable_e::kNoSet}},
      {.name = "The printer's default overrides the job's own settings",
       .given = Joined(ownSettings, {Registered()}),
       .set = {Configuration_t::kPrinterDefault},
       .then = {PdCompositeOverprint_e::kOff, PdPureBlack_e::kOff, PdBlackOverprint_e::kFalse,
                PdSpotColor_e::kTrue, PdRGBSimulation_e::kFalse, PdToneCurveImage_e::kNoSet,
                PdToneCurveTextGraphics_e::kSameAsImage, PdGrayReplacementRgb_e::kOff,
                PdGrayReplacementCmyk_e::kOff, PdUseEmbeddedProfileCmyk_e::kFalse,
                PdColorValidation_e::kFalse, PdAlternativeColorTable_e::kNoSet}},
      {.name = "A registered configuration leaves them",
       .given = ownSettings,
       .set = {Registered()}},
      {.name = "The name of the printer's default is matched exactly",
       .given = ownSettings,
       .set = {Value<DtColorConfigurationPresets>("device")}},
  });
}

TEST(ColorManagementRules, ManagementIsEitherByProfileOrManual) {
  ExpectRuleCases({
      {.name = "Manual management clears the configuration without taking on settings",
       .given = {Registered(), PdColorValidation_e::kTrue, PdRGBSimulation_e::kTrue},
       .set = {kManual},
       .then = ManualAnd({PdColorValidation_e::kFalse, PdRGBSimulation_e::kFalse})},
      {.name = "It keeps an RGB simulation that has both conversions",
       .given = ManualAnd(RgbSourceAnd(CmykSimulationAnd({PdRGBSimulation_e::kTrue}))),
       .set = {kManual}},
      {.name = "A configuration ends the manual conversions",
       .given = ManualAnd(RgbSourceAnd(CmykSimulationAnd())),
       .set = {Registered()},
       .then = RgbOffAnd(CmykOffAnd({kByProfile, PdDestinationProfile_e::kNoSet}))},
      {.name = "It ends grayscale and CIE colour",
       .given = GrayAnd({PdUseCieColor_e::kTrue}),
       .set = {Registered()},
       .then = {kByProfile, PdColorMode_e::kAuto, PdUseCieColor_e::kFalse}},
      {.name = "Using a configuration's settings means management by profile",
       .given = ManualAnd(),
       .set = {PdUseColorConfigurationSettings_e::kTrue},
       .then = UnconfiguredAnd({kByProfile, PdUseColorConfigurationSettings_e::kTrue})},
      {.name = "Not using them changes nothing",
       .set = {PdUseColorConfigurationSettings_e::kFalse}},
  });
}

TEST(ColorManagementRules, TheOutputIntentNeedsEmbeddedProfiles) {
  const Settings_t withIntent{PdPdfxOutputIntent_e::kTrue, PdUseEmbeddedProfileRgb_e::kTrue,
                              PdUseEmbeddedProfileCmyk_e::kTrue};
  ExpectRuleCases({
      {.name = "It switches both on", .set = {PdPdfxOutputIntent_e::kTrue}, .then = withIntent},
      {.name = "Without a configuration it is managed by hand",
       .given = UnconfiguredAnd(),
       .set = {PdPdfxOutputIntent_e::kTrue},
       .then = ManualAnd(withIntent)},
      {.name = "It goes with one of them, and leaves the other",
       .given = withIntent,
       .set = {PdUseEmbeddedProfileRgb_e::kFalse},
       .then = {PdPdfxOutputIntent_e::kFalse}},
      {.name = "It goes with the configuration even if the profiles are locked",
       .given = {PdPdfxOutputIntent_e::kTrue},
       .locked = {PdUseEmbeddedProfileCmyk_e::kTrue},
       .set = {Configuration_t::kNoSet},
       .then = UnconfiguredAnd({PdPdfxOutputIntent_e::kFalse})},
  });
}

TEST(ColorManagementRules, ColourTables) {
  ExpectRuleCases({
      {.name = "A spot colour table goes with spot colour",
       .given = {Value<DtSpotColorTable>("House")},
       .set = {PdSpotColor_e::kFalse},
       .then = {PdSpotColorTable_e::kNoSet}},
      {.name = "The empty text names a spot colour table",
       .given = {PdSpotColor_e::kFalse},
       .set = {Value<DtSpotColorTable>("")},
       .then = {PdSpotColor_e::kTrue}},
      {.name = "An alternative table does not go with a standard configuration",
       .set = {Value<DtAlternativeColorTable>("House")},
       .then = ManualAnd()},
      {.name = "It does with a registered one",
       .given = {Registered()},
       .set = {Value<DtAlternativeColorTable>("House")}},
  });
}

}  // namespace
