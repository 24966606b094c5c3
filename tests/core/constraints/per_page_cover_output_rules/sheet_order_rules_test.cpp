#include "tests/core/constraints/per_page_cover_output_rules/exclusion_case.h"

namespace {

using enum PdFold_e;
using enum PdFoldDirection_e;

constexpr auto sc_faceUp = PdFaceUp_e::kTrue;
constexpr auto sc_faceDown = PdFaceUp_e::kFalse;
constexpr auto sc_lastPageFirst = PdNTo1_e::kTrue;
constexpr auto sc_inPageOrder = PdNTo1_e::kFalse;

TEST(SheetOrderRules, FinishingNeedsSheetsFaceDownAndInOrder) {
  const std::vector<Excludable> byEither{PdPunch_e::k2Holes, kZFold, PdChapterMode_e::kTrue,
                                         PdRingBinding_e::kTrue,
                                         PdThirdPartyFinisherMiddleMode_e::kTrue};
  const RuleCase faceUp{.name = "Face up", .set = {sc_faceUp}};
  RuleCase reversed{.name = "Last page first", .given = {sc_faceUp}, .set = {sc_lastPageFirst}};
  ExpectExclusions(faceUp, byEither, {PdStaple_e::k1Staple, kGateFold});
  ExpectExclusions(faceUp, {PdPerfectBindMode_e::kBlank});
  ExpectExclusions(reversed, byEither, {PdPerfectBindMode_e::kBlank, kLetterFold});
  ExpectExclusions(reversed, {PdStaple_e::k2Staples, kCenterFold, kZigZag, kGateFold});
  reversed.units = Units(PdMultiFolder_e::kFolder24Holes);
  ExpectExclusions(reversed, {kLetterFold});
}

TEST(SheetOrderRules, BooksAndFoldsFollowFaceAndOrder) {
  ExpectRuleCases({
      {.name = "Flat sheets last page first lie face up",
       .set = {sc_lastPageFirst},
       .then = {sc_faceUp}},
      {.name = "A booklet face up comes last page first",
       .given = {PdLayout_e::kBooklet},
       .set = {sc_faceUp},
       .then = {sc_lastPageFirst}},
      {.name = "And in page order face down",
       .given = {PdLayout_e::kAdhBinding, sc_faceUp, sc_lastPageFirst},
       .set = {sc_inPageOrder},
       .then = {sc_faceDown}},
      {.name = "A fold closes outward face down",
       .given = {kGateFold, sc_faceUp},
       .set = {sc_faceDown},
       .then = {kOutside}},
      {.name = "And inward face up",
       .given = {kGateFold, kOutside},
       .set = {sc_faceUp},
       .then = {kInside}},
      {.name = "An inward multi fold face up needs the last page first",
       .given = {kMultiLetterFold},
       .set = {sc_faceUp},
       .then = {sc_lastPageFirst}},
      {.name = "Or else divided sets",
       .given = {kMultiLetterFold, sc_faceUp, sc_lastPageFirst},
       .set = {sc_inPageOrder},
       .then = {PdDivideOutput_e::kTrue}},
      {.name = "And without them the last page first again",
       .given = {kMultiLetterFold, sc_faceUp, PdDivideOutput_e::kTrue},
       .set = {PdDivideOutput_e::kFalse},
       .then = {sc_lastPageFirst}},
      {.name = "Face down in page order it closes outward",
       .given = {kMultiLetterFold, sc_lastPageFirst, PdCreaseSide_e::kBack},
       .set = {sc_inPageOrder},
       .then = {kOutside}},
      {.name = "Creased it does so in any case",
       .given = {kMultiLetterFold, sc_faceUp, sc_lastPageFirst, PdCrease_e::k2Pieces},
       .locked = {PdCreaseSide_e::kFront},
       .set = {sc_inPageOrder},
       .then = {kOutside, sc_faceDown}},
      {.name = "Last page first it closes inward",
       .given = {kMultiLetterFold, kOutside, PdCreaseSide_e::kBack},
       .set = {sc_lastPageFirst},
       .then = {kInside, sc_faceUp}},
  });
}

TEST(SheetOrderRules, NotEverySheetCanBeTurnedFaceDown) {
  ExpectRuleCases({
      {.name = "The first relay unit's bin lies in front of the turn",
       .given = {sc_faceUp, PdOutputBin_e::kRelayUnit3ASub},
       .set = {sc_faceDown},
       .then = {PdOutputBin_e::kAuto}},
      {.name = "The engine turns what is too heavy for the relay unit",
       .units = Units(PdRelayUnit_e::kRelay1),
       .given = {sc_faceUp, PdMediaWeightAuto_e::kThick9},
       .set = {sc_faceDown},
       .then = {PdDuplex_e::kTrue}},
      {.name = "Envelopes whose tray is being chosen stay face up",
       .given = {sc_faceUp, PdMediaTypeTray2_e::kEnvelope},
       .locked = {PdInputSlot_e::kTray2},
       .set = {sc_faceDown},
       .then = {sc_faceUp}},
  });
}

TEST(SheetOrderRules, GroupedCopiesMakeNoSets) {
  RuleCase grouped{.name = "Grouped", .set = {PdCollate_e::kGroup}};
  ExpectExclusions(
      grouped,
      {PdLayout_e::k2in1, PdLayout_e::k4in1Vertical, PdNUpCount_e::k16Reverse, kMultiLetterFold,
       PdRingBinding_e::kTrue, PdDivideOutput_e::kTrue, PdFrontCoverTray_e::kMBT,
       PdBackCoverTray_e::kTray9, PdPerfectBindMode_e::kBlank, PdSeparation_e::kTrue},
      {PdLayout_e::kBooklet, kZFold, PdPIFrontCoverTray_e::kPITray1, PdPosterPrint_e::kCentral});
  grouped.printer = gc_pdfPrinter;
  ExpectExclusions(grouped, {PdPosterPrint_e::kCentral});
}

TEST(SheetOrderRules, DividedOutput) {
  const SettingValue divided = PdDivideOutput_e::kTrue;
  const SettingValue fivePages = Value<DtDivideOutputPages>(5);
  const SettingValue onePage = Value<DtDivideOutputPages>(1);
  ExpectExclusions({.name = "Stapled and collated",
                    .printer = gc_pdfPrinter,
                    .given = {PdStaple_e::k2Staples},
                    .set = {divided}},
                   {PdSeparation_e::kTrue, PdCollate_e::kGroup, PdPosterPrint_e::kCentral});
  ExpectRuleCases({
      {.name = "Loose sheets get a staple", .set = {divided}, .then = {PdStaple_e::k1Staple}},
      {.name = "A multi fold needs none", .given = {kMultiCenterFold}, .set = {divided}},
      {.name = "A count stands while output is divided", .given = {divided}, .set = {fivePages}},
      {.name = "But does not divide it", .set = {fivePages}, .then = {onePage}},
      {.name = "Nor stand in one change with it",
       .locked = {divided},
       .set = {fivePages},
       .then = {PdDivideOutput_e::kFalse, onePage}},
      {.name = "And goes with it",
       .given = {divided, fivePages},
       .set = {PdDivideOutput_e::kFalse},
       .then = {onePage}},
  });
}

}  // namespace
