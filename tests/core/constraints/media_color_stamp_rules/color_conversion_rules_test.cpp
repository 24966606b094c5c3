#include "tests/core/constraints/media_color_stamp_rules/color_jobs.h"

namespace {

using Rgb_t = PdRGBConversion_e;
using Cmyk_t = PdCMYKConversion_e;
using Destination_t = PdDestinationProfile_e;

Settings_t NoRgbLinks() {
  return {PdRGBDeviceLinkProfileImage_e::kNoSet, PdRGBDeviceLinkProfileGraphics_e::kNoSet,
          PdRGBDeviceLinkProfileText_e::kNoSet};
}

Settings_t NoCmykLinks() {
  return {PdCMYKDeviceLinkProfileImage_e::kNoSet, PdCMYKDeviceLinkProfileGraphics_e::kNoSet,
          PdCMYKDeviceLinkProfileText_e::kNoSet};
}

TEST(ColorConversionRules, OnlyAnRgbConversionTakesOnTheSettingsOfNoConfiguration) {
  ExpectRuleCases({
      {.name = "RGB device link",
       .set = {Rgb_t::kDeviceLink},
       .then = UnconfiguredAnd(ManualAnd(RgbLinksAnd()))},
      {.name = "RGB source",
       .set = {Rgb_t::kSource},
       .then = UnconfiguredAnd(ManualAnd(RgbSourceAnd()))},
      {.name = "CMYK device link", .set = {Cmyk_t::kDeviceLink}, .then = ManualAnd(CmykLinksAnd())},
      {.name = "CMYK simulation",
       .set = {Cmyk_t::kSimulation},
       .then = ManualAnd(CmykSimulationAnd())},
  });
}

TEST(ColorConversionRules, AConversionKeepsOnlyItsOwnProfiles) {
  const Settings_t simulated = ManualAnd(
      RgbSourceAnd(CmykSimulationAnd({PdRGBSimulation_e::kTrue, PdPaperSimulation_e::kTrue})));
  ExpectRuleCases({
      {.name = "From RGB links to a source",
       .given = ManualAnd(RgbLinksAnd()),
       .set = {Rgb_t::kSource},
       .then = RgbSourceAnd(NoRgbLinks())},
      {.name = "From CMYK links to a simulation",
       .given = ManualAnd(CmykLinksAnd()),
       .set = {Cmyk_t::kSimulation},
       .then = CmykSimulationAnd(NoCmykLinks())},
      {.name = "RGB links leave the destination to the simulation",
       .given = simulated,
       .set = {Rgb_t::kDeviceLink},
       .then = RgbOffAnd(RgbLinksAnd({PdRGBSimulation_e::kFalse}))},
      {.name = "CMYK links leave the destination to the source",
       .given = simulated,
       .set = {Cmyk_t::kDeviceLink},
       .then = CmykOffAnd(CmykLinksAnd({PdRGBSimulation_e::kFalse, PdPaperSimulation_e::kFalse}))},
  });
}

TEST(ColorConversionRules, TheDeviceLinksOfAColourSpaceGoTogether) {
  for (const SettingValue& link :
       {Value<DtRGBDeviceLinkProfileImage>("Photo"), Value<DtRGBDeviceLinkProfileGraphics>("Logo"),
        Value<DtRGBDeviceLinkProfileText>("")})
    ExpectRuleCases({{.name = "An RGB link brings the others",
                      .given = ManualAnd(),
                      .set = {link},
                      .then = RgbLinksAnd({link})}});
  for (const SettingValue& link :
       {Value<DtCMYKDeviceLinkProfileImage>(""), Value<DtCMYKDeviceLinkProfileGraphics>("Logo"),
        Value<DtCMYKDeviceLinkProfileText>("Type")})
    ExpectRuleCases({{.name = "A CMYK link brings the others, even under a locked conversion",
                      .given = ManualAnd(),
                      .locked = {Cmyk_t::kDeviceLink},
                      .set = {link},
                      .then = CmykLinksAnd({link})}});

  const Settings_t linked = ManualAnd(RgbLinksAnd(CmykLinksAnd()));
  for (const SettingValue& none : NoRgbLinks())
    ExpectRuleCases({{.name = "An RGB link takes the others with it",
                      .given = linked,
                      .set = {none},
                      .then = RgbOffAnd(NoRgbLinks())}});
  for (const SettingValue& none : NoCmykLinks())
    ExpectRuleCases({{.name = "A CMYK link takes the others with it",
                      .given = linked,
                      .set = {none},
                      .then = CmykOffAnd(NoCmykLinks())}});
}

TEST(ColorConversionRules, ProfilesAndIntentsChooseTheirConversion) {
  for (const SettingValue& part : Settings_t{
           PdRGBRenderingIntentImage_e::kPerceptual, PdRGBRenderingIntentGraphics_e::kPerceptual,
           PdRGBRenderingIntentText_e::kPerceptual, Value<DtRGBSourceProfile>("Camera")})
    ExpectRuleCases({{.name = "A part of an RGB source brings the rest",
                      .given = ManualAnd(),
                      .set = {part},
                      .then = RgbSourceAnd({part})}});
  for (const SettingValue& none : RgbOffAnd())
    ExpectRuleCases({{.name = "A part of an RGB source takes the rest with it",
                      .given = ManualAnd(RgbSourceAnd()),
                      .set = {none},
                      .then = RgbOffAnd({Destination_t::kNoSet})}});

  const SettingValue press = Value<DtCMYKSimulationProfile>("");
  ExpectRuleCases({
      {.name = "The empty text names a simulation profile",
       .set = {press},
       .then = ManualAnd(CmykSimulationAnd({press}))},
      {.name = "Without the profile nothing is simulated",
       .given = ManualAnd(CmykSimulationAnd({PdPaperSimulation_e::kTrue})),
       .set = {PdCMYKSimulationProfile_e::kNoSet},
       .then = {Cmyk_t::kOff, PdPaperSimulation_e::kFalse, Destination_t::kNoSet}},
      {.name = "A configuration needs no conversion for an RGB simulation",
       .set = {PdRGBSimulation_e::kTrue}},
  });
}

TEST(ColorConversionRules, TheDestinationIsAProfileOrFollowsThePaper) {
  const SettingValue coated = Value<DtDestinationProfile>("Coated");
  const Settings_t linkedToPaper =
      ManualAnd(RgbSourceAnd({Destination_t::kNoSet, PdPaperTypeLink_e::kTrue}));
  ExpectRuleCases({
      {.name = "A profile brings a simulation to use it",
       .set = {coated},
       .then = UnconfiguredAnd(ManualAnd(CmykSimulationAnd({coated})))},
      {.name = "So does the link",
       .set = {PdPaperTypeLink_e::kTrue},
       .then = ManualAnd(CmykSimulationAnd({Destination_t::kNoSet}))},
      {.name = "A profile replaces the link",
       .given = linkedToPaper,
       .set = {coated},
       .then = {PdPaperTypeLink_e::kFalse}},
      {.name = "The link replaces a profile",
       .given = ManualAnd(RgbSourceAnd({coated})),
       .set = {PdPaperTypeLink_e::kTrue},
       .then = linkedToPaper},
      {.name = "Without the link the printer's profile is used",
       .given = linkedToPaper,
       .set = {PdPaperTypeLink_e::kFalse},
       .then = {Destination_t::kPrinterDefault}},
      {.name = "The link goes with the last conversion",
       .given = linkedToPaper,
       .set = {Rgb_t::kOff},
       .then = RgbOffAnd({PdPaperTypeLink_e::kFalse})},
      {.name = "Without a destination both conversions go",
       .given = ManualAnd(RgbSourceAnd(CmykSimulationAnd())),
       .set = {Destination_t::kNoSet},
       .then = RgbOffAnd(CmykOffAnd())},
  });
}

}  // namespace
