#include "tests/core/constraints/media_color_stamp_rules/color_jobs.h"

namespace {

constexpr PdColorValidation_e sc_validate = PdColorValidation_e::kTrue;

TEST(ColorMeasurementRules, TheColourBarAndTheJobInformationShareNoMargin) {
  ExpectRuleCases({
      {.name = "The bar ousts the information",
       .given = {PdJobInfo_e::kTop, PdPrintPosition_e::kLeft},
       .set = {PdColorPatch_e::kTop},
       .then = {PdJobInfo_e::kOff, PdPrintPosition_e::kMiddle}},
      {.name = "The information ousts the bar",
       .given = {PdColorPatch_e::kRight, PdPrintPosition_e::kRight},
       .set = {PdJobInfo_e::kRight},
       .then = {PdColorPatch_e::kOff, PdPrintPosition_e::kMiddle}},
      {.name = "Different margins", .set = {PdColorPatch_e::kLeft, PdJobInfo_e::kBottom}},
      {.name = "Both may be left to the printer",
       .set = {PdColorPatch_e::kControllerDefault, PdJobInfo_e::kControllerDefault}},
      {.name = "Without them the page stays at the edge",
       .given = {PdPrintPosition_e::kLeft},
       .set = {PdColorPatch_e::kOff, PdJobInfo_e::kOff}},
  });
}

TEST(ColorMeasurementRules, AValidatedJobWaitsAndUsesANamedTray) {
  using enum PdInputSlot_e;
  constexpr PdPrintMode_e wait = PdPrintMode_e::kWait;
  ExpectRuleCases({
      {.name = "The default job", .set = {sc_validate}, .then = {wait, kTray1}},
      {.name = "A proof for the relay unit's bin",
       .given = {PdPrintMode_e::kProofMode, PdOutputBin_e::kRelayUnit3ASub, kTray3},
       .set = {sc_validate},
       .then = {wait, PdOutputBin_e::kAuto}},
      {.name = "A held job waits already",
       .given = {PdOutputMethod_e::kHold, kTray3},
       .set = {sc_validate}},
      {.name = "One that is held and printed does not",
       .given = {PdOutputMethod_e::kHoldPrint, kTray3},
       .set = {sc_validate},
       .then = {wait}},
      {.name = "A validated job is not stored as a form",
       .given = {PdOutputMethod_e::kForm, wait, kTray3},
       .set = {sc_validate},
       .then = {PdOutputMethod_e::kPrint}},
      {.name = "The first tray with suitable paper is taken",
       .given = {PdMediaPrepunchedTray1_e::kTrue, PdMediaTypeTray2_e::kEnvelope,
                 PdMediaPrepunchedTray5_e::kTrue, kTray5},
       .set = {sc_validate},
       .then = {wait, kTray3}},
      {.name = "Validation gives way to a locked tray",
       .given = {PdMediaPrepunchedTray2_e::kTrue},
       .locked = {kTray2},
       .set = {sc_validate},
       .then = {wait, PdColorValidation_e::kFalse}},
      {.name = "And to the paper that is being chosen",
       .given = {kTray2},
       .locked = {PdMediaPrepunchedTray2_e::kTrue},
       .set = {sc_validate},
       .then = {wait, PdColorValidation_e::kFalse}},
      {.name = "A small page moves to larger paper",
       .given = {PdPageSize_e::kA5, kTray1},
       .set = {sc_validate},
       .then = {wait, PdTargetPaperSize_e::kA4}},
  });
}

TEST(ColorMeasurementRules, ValidationTakesThePrintersFirstConfigurationIfThereIsOne) {
  using enum PdColorProfileData::Kind_e;
  const PdColorProfiles_t registered{{kProfile, 3}, {kConfiguration, 17}, {kConfiguration, 4}};
  const PdColorProfiles_t onlyProfiles{{kProfile, 3}};
  const Settings_t ready{PdPrintMode_e::kWait, PdInputSlot_e::kTray1};
  const SettingValue first = Value<DtColorConfigurationPresets>("17");
  ExpectRuleCases({
      {.name = "In place of the printer's default",
       .printer = ChaDePrinterData{.colorProfiles = &registered},
       .given = ready,
       .set = {sc_validate},
       .then = {first}},
      {.name = "In place of manual management",
       .printer = ChaDePrinterData{.colorProfiles = &registered},
       .given = ManualAnd(ready),
       .set = {sc_validate},
       .then = {first, PdColorManagement_e::kByProfile}},
      {.name = "A chosen configuration stays",
       .printer = ChaDePrinterData{.colorProfiles = &registered},
       .given = Joined(ready, {Value<DtColorConfigurationPresets>("4")}),
       .set = {sc_validate}},
      {.name = "The printer has no configuration",
       .printer = ChaDePrinterData{.colorProfiles = &onlyProfiles},
       .given = ready,
       .set = {sc_validate}},
      {.name = "The printer's list is not known",
       .printer = ChaDePrinterData{},
       .given = ready,
       .set = {sc_validate}},
  });
}

TEST(ColorMeasurementRules, AutomaticImageAdjustment) {
  using enum PdAutoImageAdjustment_e;
  const SettingValue moved = Value<DtZomuColorPatchPosition>(-5000);
  const SettingValue inPlace = Value<DtZomuColorPatchPosition>(0);
  const Settings_t punchedPaper{PdInputSlot_e::kTray2, PdMediaPrepunchedTray2_e::kTrue};
  ExpectRuleCases({
      {.name = "Moving the patches asks for them",
       .given = {kPosition},
       .set = {moved},
       .then = {kPositionGradation}},
      {.name = "Without gradation there are none to move",
       .given = {kPositionGradation, moved, PdOutputBin_e::kRelayUnit3ASub},
       .set = {kPosition},
       .then = {inPlace, PdOutputBin_e::kAuto}},
      {.name = "A small page moves to larger paper",
       .given = {PdPageSize_e::kA6},
       .set = {kPosition},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "Punched paper is left to other jobs",
       .given = punchedPaper,
       .set = {kPositionGradation},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "If the tray is locked, even patches that are being moved give way",
       .locked = punchedPaper,
       .set = {moved},
       .then = {inPlace}},
  });
}

}  // namespace
