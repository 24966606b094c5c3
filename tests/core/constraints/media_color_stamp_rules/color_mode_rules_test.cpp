#include "tests/core/constraints/media_color_stamp_rules/color_jobs.h"

namespace {

using enum PdColorMode_e;

constexpr ChaDePrinterData sc_pdfPrinter{.constraintsMode = PdConstraintsMode_e::kPdfAnyPageSize};

// Everything that both grayscale and a mapping end, and what is left of it.
Settings_t ProcessedColor() {
  return ManualAnd(RgbSourceAnd(CmykSimulationAnd(
      {PdRGBSimulation_e::kTrue, PdPaperSimulation_e::kTrue, Value<DtSpotColorTable>("House"),
       PdUseEmbeddedProfileRgb_e::kTrue, PdUseEmbeddedProfileCmyk_e::kTrue,
       PdPdfxOutputIntent_e::kTrue, PdGrayReplacementRgb_e::kTextGraphics,
       PdGrayReplacementCmyk_e::kAll, PdTonerSave_e::kMedium})));
}

Settings_t PlainColorAnd(const Settings_t& more) {
  return Joined(
      UnmanagedAnd(RgbOffAnd(CmykOffAnd(
          {PdDestinationProfile_e::kNoSet, PdRGBSimulation_e::kFalse, PdPaperSimulation_e::kFalse,
           PdSpotColorTable_e::kNoSet, PdUseEmbeddedProfileRgb_e::kFalse,
           PdUseEmbeddedProfileCmyk_e::kFalse, PdPdfxOutputIntent_e::kFalse,
           PdGrayReplacementRgb_e::kOff, PdGrayReplacementCmyk_e::kOff, PdTonerSave_e::kOff}))),
      more);
}

Settings_t Mappings() {
  return {PdCyanMapping_e::kTrue, PdMagentaMapping_e::kTrue, PdYellowMapping_e::kTrue,
          PdBlackMapping_e::kTrue};
}

Settings_t NoMappingsAnd(const Settings_t& more) {
  return Joined({PdCyanMapping_e::kFalse, PdMagentaMapping_e::kFalse, PdYellowMapping_e::kFalse,
                 PdBlackMapping_e::kFalse},
                more);
}

TEST(ColorModeRules, GrayScaleEndsWhatNeedsColour) {
  ExpectRuleCases({
      {.name = "The default job loses its configuration", .set = {kGrayScale}, .then = GrayAnd()},
      {.name = "Conversions, profiles and overprinting go",
       .given =
           Joined(ProcessedColor(), {PdPureBlack_e::kText, PdBlackOverprint_e::kTrue,
                                     PdCompositeOverprint_e::kSpeed, PdBlurPrevention_e::kTrue}),
       .set = {kGrayScale},
       .then = PlainColorAnd({PdPureBlack_e::kOff, PdBlackOverprint_e::kFalse,
                              PdCompositeOverprint_e::kOff, PdBlurPrevention_e::kFalse})},
      {.name = "Stamps and trim lines turn black, and mappings go",
       .given = Joined(Mappings(),
                       UnmanagedAnd({PdDateColor_e::kRed, PdPageNumberingColor_e::kYellow,
                                     PdSetNumberingColor_e::kBlue, PdTrimLineColor_e::kCyan})),
       .set = {kGrayScale},
       .then = NoMappingsAnd({PdDateColor_e::kBlack, PdPageNumberingColor_e::kBlack,
                              PdSetNumberingColor_e::kBlack, PdTrimLineColor_e::kBlack})},
      {.name = "If management by profile is locked, the settings of no configuration come in",
       .locked = {PdColorManagement_e::kByProfile},
       .set = {kGrayScale},
       .then = UnconfiguredAnd()},
  });
}

TEST(ColorModeRules, CieColourGoesWithGrayScale) {
  ExpectRuleCases({
      {.name = "It makes the job grey", .set = {PdUseCieColor_e::kTrue}, .then = GrayAnd()},
      {.name = "Colour ends it",
       .given = GrayAnd({PdUseCieColor_e::kTrue}),
       .set = {kColor},
       .then = {PdUseCieColor_e::kFalse}},
      {.name = "The native PDF interpreter needs it for grey",
       .printer = sc_pdfPrinter,
       .set = {kGrayScale},
       .then = GrayAnd({PdUseCieColor_e::kTrue})},
      {.name = "The other interpreter does not",
       .printer = sc_pdfPrinter,
       .given = {PdPdfRip_e::kCpsi},
       .set = {kGrayScale},
       .then = GrayAnd()},
      {.name = "Without it a PDF job is not grey",
       .printer = sc_pdfPrinter,
       .given = GrayAnd({PdUseCieColor_e::kTrue}),
       .set = {PdUseCieColor_e::kFalse},
       .then = {kAuto}},
      {.name = "Without it any other job stays grey",
       .given = GrayAnd({PdUseCieColor_e::kTrue}),
       .set = {PdUseCieColor_e::kFalse}},
  });
}

TEST(ColorModeRules, SeparationMakesLooseSheetsInFullColour) {
  const Settings_t separated{PdSeparation_e::kTrue, kColor, PdDuplex_e::kFalse};
  ExpectRuleCases({
      {.name = "Layout, folding, covers and grouping go",
       .given = {PdLayout_e::k2in1, PdDuplex_e::kTrue, PdFold_e::kZFold, PdFrontCoverTray_e::kTray2,
                 PdBackCoverTray_e::kMBT, PdDivideOutput_e::kTrue, PdCollate_e::kGroup},
       .set = {PdSeparation_e::kTrue},
       .then = {kColor, PdLayout_e::kNone, PdDuplex_e::kFalse, PdFold_e::kNone,
                PdFrontCoverTray_e::kNone, PdBackCoverTray_e::kNone, PdDivideOutput_e::kFalse,
                PdCollate_e::kSort, PdCutMarkDuplex_e::kBothSides}},
      {.name = "Grayscale and CIE colour go",
       .given = GrayAnd({PdUseCieColor_e::kTrue, PdDuplex_e::kFalse}),
       .set = {PdSeparation_e::kTrue},
       .then = {kColor, PdUseCieColor_e::kFalse}},
      {.name = "Full colour keeps it", .given = separated, .set = {kColor}},
      {.name = "Automatic colour ends it",
       .given = separated,
       .set = {kAuto},
       .then = {PdSeparation_e::kFalse}},
      {.name = "Grayscale ends it",
       .given = separated,
       .set = {kGrayScale},
       .then = GrayAnd({PdSeparation_e::kFalse})},
  });
}

TEST(ColorModeRules, EachMappingEndsColourProcessing) {
  for (const SettingValue& mapping : Mappings())
    ExpectRuleCases({
        {.name = "The default job loses its configuration",
         .set = {mapping},
         .then = UnmanagedAnd()},
        {.name = "Conversions and profiles go, and pure black is overprinted",
         .given = Joined(ProcessedColor(), {PdPureBlack_e::kText}),
         .set = {mapping},
         .then = PlainColorAnd({PdBlackOverprint_e::kTrue})},
        {.name = "Grayscale and CIE colour go, but no other mapping",
         .given = Joined(Mappings(), GrayAnd({PdUseCieColor_e::kTrue})),
         .set = {mapping},
         .then = {kAuto, PdUseCieColor_e::kFalse}},
    });
}

TEST(ColorModeRules, ColourProcessingEndsGrayScaleAndMappings) {
  std::vector<RuleCase> cases{
      {.name = "Toner save", .set = {PdTonerSave_e::kStrong}},
      {.name = "Spot colour", .set = {PdSpotColor_e::kTrue}},
      {.name = "An alternative table", .set = {Value<DtAlternativeColorTable>("")}},
      {.name = "RGB grey replacement", .set = {PdGrayReplacementRgb_e::kAll}},
      {.name = "CMYK grey replacement", .set = {PdGrayReplacementCmyk_e::kTextGraphics}},
      {.name = "Embedded RGB profiles", .set = {PdUseEmbeddedProfileRgb_e::kTrue}},
      {.name = "Embedded CMYK profiles", .set = {PdUseEmbeddedProfileCmyk_e::kTrue}},
      {.name = "The output intent",
       .set = {PdPdfxOutputIntent_e::kTrue},
       .then = {PdUseEmbeddedProfileRgb_e::kTrue, PdUseEmbeddedProfileCmyk_e::kTrue}},
      {.name = "An RGB link", .set = {PdRGBConversion_e::kDeviceLink}, .then = RgbLinksAnd()},
      {.name = "An RGB source", .set = {PdRGBConversion_e::kSource}, .then = RgbSourceAnd()},
      {.name = "A CMYK link", .set = {PdCMYKConversion_e::kDeviceLink}, .then = CmykLinksAnd()},
      {.name = "Paper simulation",
       .set = {PdPaperSimulation_e::kTrue},
       .then = CmykSimulationAnd()},
      {.name = "RGB simulation",
       .set = {PdRGBSimulation_e::kTrue},
       .then = RgbSourceAnd(CmykSimulationAnd())},
      {.name = "The paper type link",
       .set = {PdPaperTypeLink_e::kTrue},
       .then = CmykSimulationAnd({PdDestinationProfile_e::kNoSet})},
      {.name = "Management by profile",
       .set = {PdColorManagement_e::kByProfile},
       .then = UnconfiguredAnd({PdSpotColor_e::kTrue})},
  };
  for (RuleCase& test : cases) {
    test.given = GrayAnd(Mappings());
    test.then = Joined(test.then, NoMappingsAnd({kAuto}));
  }
  ExpectRuleCases(cases);
}

TEST(ColorModeRules, SwitchingOffLeavesGrayScaleAndMappings) {
  ExpectRuleCases({
      {.name = "Nothing else changes",
       .given = GrayAnd(Mappings()),
       .set = {PdTonerSave_e::kOff, PdSpotColor_e::kFalse, PdAlternativeColorTable_e::kNoSet,
               PdGrayReplacementRgb_e::kOff, PdUseEmbeddedProfileCmyk_e::kFalse,
               PdPdfxOutputIntent_e::kFalse, PdRGBConversion_e::kOff, PdCMYKConversion_e::kOff,
               PdPaperSimulation_e::kFalse, PdRGBSimulation_e::kFalse, PdPaperTypeLink_e::kFalse,
               PdCompositeOverprint_e::kOff, PdBlurPrevention_e::kFalse, PdPureBlack_e::kOff,
               PdBlackOverprint_e::kFalse, PdCyanMapping_e::kFalse}},
  });
}

}  // namespace
