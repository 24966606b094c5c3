#include "tests/core/constraints/media_color_stamp_rules/color_jobs.h"

namespace {

using enum PdScreeningMode_e;

Settings_t Treatments() {
  return {PdThinning_e::kTrue,     PdSmoothing_e::kTrue,      PdEnhancement_e::kTrue,
          PdAutoTrapping_e::kTrue, PdBlurPrevention_e::kTrue, PdCompositeOverprint_e::kQuality};
}

Settings_t CustomScreens() { return {kCustom, PdThinning_e::kFalse, PdEnhancement_e::kFalse}; }

TEST(ImageQualityRules, CustomScreensExcludeTreatments) {
  ExpectRuleCases({
      {.name = "They all go",
       .given = Treatments(),
       .set = {kCustom},
       .then = Joined(CustomScreens(), {PdSmoothing_e::kFalse, PdAutoTrapping_e::kFalse,
                                        PdBlurPrevention_e::kFalse, PdCompositeOverprint_e::kOff})},
      {.name = "Fast overprinting stays",
       .given = {PdCompositeOverprint_e::kSpeed},
       .set = {kCustom},
       .then = CustomScreens()},
      {.name = "And leaves them",
       .given = CustomScreens(),
       .set = {PdCompositeOverprint_e::kSpeed, PdSmoothing_e::kFalse}},
  });
  for (const SettingValue& treatment : Treatments())
    ExpectRuleCases({{.name = "A treatment brings back the fixed screens",
                      .given = CustomScreens(),
                      .set = {treatment},
                      .then = {kFixed}}});
}

TEST(ImageQualityRules, WhatConcernsSeveralTonersEndsGrayScale) {
  for (const SettingValue& value :
       Settings_t{PdBlurPrevention_e::kTrue, PdCompositeOverprint_e::kSpeed, PdPureBlack_e::kText})
    ExpectRuleCases({{.name = "Colour becomes automatic",
                      .given = GrayAnd(),
                      .set = {value},
                      .then = {PdColorMode_e::kAuto}}});
}

TEST(ImageQualityRules, BlackOverprintAndPureBlack) {
  using enum PdPureBlack_e;
  const Settings_t overprinted{kText, PdBlackOverprint_e::kTrue};
  ExpectRuleCases({
      {.name = "Overprinting brings pure black",
       .given = GrayAnd(),
       .set = {PdBlackOverprint_e::kTrue},
       .then = {kTextGraphics, PdColorMode_e::kAuto}},
      {.name = "It goes with pure black",
       .given = overprinted,
       .set = {kOff},
       .then = {PdBlackOverprint_e::kFalse}},
      {.name = "Pure black stays without it",
       .given = overprinted,
       .set = {PdBlackOverprint_e::kFalse}},
      {.name = "With a mapping pure black brings it",
       .given = UnmanagedAnd({PdBlackMapping_e::kTrue}),
       .set = {kText},
       .then = overprinted},
      {.name = "With a mapping pure black goes with it",
       .given = Joined(overprinted, UnmanagedAnd({PdYellowMapping_e::kTrue})),
       .set = {PdBlackOverprint_e::kFalse},
       .then = {kOff}},
  });
}

}  // namespace
