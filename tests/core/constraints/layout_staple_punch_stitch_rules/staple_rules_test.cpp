#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdStaple_e;

TEST(StapleRules, ASingleStapleDecidesTheBindingSide) {
  ExpectRuleCases({
      {.name = "A corner goes with the top", .set = {k1StapleRight}, .then = {PdBinding_e::kTop}},
      {.name = "A staple without a corner goes with a side",
       .given = {PdBinding_e::kTop},
       .set = {k1Staple},
       .then = {PdBinding_e::kLeft}},
      {.name = "Either side will do", .given = {PdBinding_e::kRight}, .set = {k1Staple}},
  });

  // Only a rule meets the old staple: the caller's value is stored before any setter runs.
  PdCoreData record = RecordWith({k1StapleRight, PdBinding_e::kTop});
  PdConstrainedSetExParams context(record, nullptr, nullptr, nullptr);
  Change(context).Set(k1Staple);
  EXPECT_EQ(DescribeDifferences(RecordWith({k1Staple, PdBinding_e::kRight}), record), "");
}

TEST(StapleRules, StaplingExcludesOtherFinishing) {
  const auto kit = Units(PdStapler_e::kStapler, PdPunchUnit_e::kKit4Holes);
  ExpectRuleCases({
      {.name = "A folded booklet becomes loose sheets",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue, PdFold_e::kMultiCenterFold},
       .set = {k1Staple},
       .then = {PdLayout_e::kNone, PdFold_e::kNone}},
      {.name = "Other bindings and the reverse order go",
       .given = {PdRingBinding_e::kTrue, PdPerfectBindMode_e::kBlank, PdNTo1_e::kTrue,
                 PdThirdPartyFinisherMiddleMode_e::kTrue},
       .set = {k2Staples},
       .then = {PdRingBinding_e::kFalse, PdPerfectBindMode_e::kNone, PdNTo1_e::kFalse,
                PdThirdPartyFinisherMiddleMode_e::kFalse}},
      {.name = "Creases and slits go",
       .given = {PdPageSize_e::kA3, PdCrease_e::k2Pieces, PdSlit_e::kAll},
       .set = {k1Staple},
       .then = {PdCrease_e::kOff, PdSlit_e::kOff}},
      {.name = "A Z-fold stays", .given = {PdFold_e::kZFold}, .set = {k1Staple}},
      {.name = "A single staple keeps the stream punch",
       .given = {PdPunch_e::kGBCStreampunch},
       .set = {k1Staple}},
      {.name = "But not that of the multi punch",
       .units = Units(PdMultiHolePunch_e::kMultiPunch),
       .given = {PdPunch_e::kGBCStreampunch},
       .set = {k1Staple},
       .then = {PdPunch_e::kNone}},
      {.name = "Two staples never do",
       .given = {PdPunch_e::kGBCStreampunch},
       .set = {k2StaplesWide},
       .then = {PdPunch_e::kNone}},
      {.name = "Close staples end the kit's four holes",
       .units = kit,
       .given = {PdPunch_e::k4Holes},
       .set = {k2StaplesNormal},
       .then = {PdPunch_e::kNone}},
      {.name = "Wide ones keep them",
       .units = kit,
       .given = {PdPunch_e::k4Holes},
       .set = {k2StaplesWide}},
      {.name = "Without staples there are no sets to divide",
       .given = {k1Staple, PdDivideOutput_e::kTrue},
       .set = {kNone},
       .then = {PdDivideOutput_e::kFalse}},
      {.name = "Unless they are folded together",
       .given = {PdFold_e::kMultiLetterFold, PdDivideOutput_e::kTrue},
       .set = {kNone}},
  });
}

TEST(StapleRules, StapledSetsReachOnlySomeBins) {
  ExpectRuleCases({
      {.name = "Not the stacker",
       .given = {PdOutputBin_e::kStacker1Main},
       .set = {k2StaplesWide},
       .then = {PdOutputBin_e::kAuto}},
      {.name = "Except with two staples at no stated distance",
       .given = {PdOutputBin_e::kStacker1Main},
       .set = {k2Staples}},
      {.name = "Which still miss the stapler's sub tray",
       .given = {PdOutputBin_e::kStaplerSub},
       .set = {k2Staples},
       .then = {PdOutputBin_e::kAuto}},
  });
}

TEST(StapleRules, ThePaperIsMadeToSuit) {
  ExpectRuleCases({
      {.name = "The bound edge decides the feed direction",
       .given = {PdFeedDir_e::kShortEdge},
       .set = {k2Staples},
       .then = {PdFeedDir_e::kAuto}},
      {.name = "A long sheet is stapled along its top",
       .given = {PdPageSize_e::kA3},
       .set = {k2StaplesNarrow},
       .then = {PdBinding_e::kTop}},
      {.name = "A card moves to a larger paper",
       .given = {PdPageSize_e::kA6},
       .set = {k1Staple},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "Except for two staples at no stated distance",
       .given = {PdPageSize_e::kA6, PdBinding_e::kTop},
       .set = {k2Staples}},
      {.name = "A Z-fold gives way before the paper does",
       .units = Units(PdStapler_e::kStapler),
       .given = {PdPageSize_e::kB4, PdFold_e::kZFold, PdOrientation_e::kLand},
       .set = {k1Staple},
       .then = {PdFold_e::kNone}},
      {.name = "So do holes that leave no room",
       .units = Units(PdStapler_e::kStapler, PdPunchUnit_e::kKit24Holes),
       .given = {PdPageSize_e::kLetter, PdPunch_e::k4Holes},
       .set = {k1Staple},
       .then = {PdPunch_e::kNone}},
      {.name = "A tray of board is left",
       .given = {PdInputSlot_e::kTray2, PdMediaWeightTray2_e::kThick9},
       .set = {k1Staple},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "If the tray is locked, the staple goes",
       .given = {PdMediaWeightTray2_e::kThick9},
       .locked = {PdInputSlot_e::kTray2},
       .set = {k1Staple},
       .then = {kNone}},
  });
}

}  // namespace
