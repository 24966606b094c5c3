#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdCrease_e;
using enum PdCreaseSide_e;

constexpr auto sc_faceDown = PdFaceUp_e::kFalse;
constexpr auto sc_faceUp = PdFaceUp_e::kTrue;
constexpr auto sc_inOrder = PdNTo1_e::kFalse;
constexpr auto sc_reversed = PdNTo1_e::kTrue;

// In 1/10000 mm.
constexpr auto First = Value<DtCreasePosition1Value>;
constexpr auto Second = Value<DtCreasePosition2Value>;
constexpr auto Third = Value<DtCreasePosition3Value>;
constexpr auto Fourth = Value<DtCreasePosition4Value>;

TEST(CreaseRules, UnfoldedSheetsAreDeliveredAsTheirCreaseSideNeeds) {
  ExpectRuleCases({
      {.name = "Creases on the back leave last page first",
       .set = {k2Pieces},
       .then = {sc_reversed}},
      {.name = "A face-up job is creased on the front",
       .given = {sc_faceUp},
       .set = {k2Pieces},
       .then = {kFront}},
      {.name = "A reversed face-up job is turned face down",
       .given = {sc_faceUp, sc_reversed},
       .set = {k2Pieces},
       .then = {sc_faceDown}},
      {.name = "Unless it must stay face up",
       .given = {sc_reversed},
       .locked = {sc_faceUp},
       .set = {k2Pieces},
       .then = {kFront, sc_inOrder}},
      {.name = "A job that must stay in order is turned face up",
       .locked = {sc_inOrder},
       .set = {k2Pieces},
       .then = {sc_faceUp, kFront}},
      {.name = "Choosing the front brings a crease", .set = {kFront}, .then = {k1Piece, sc_faceUp}},
      {.name = "Changing to the front turns the delivery round",
       .given = {k3Pieces, sc_reversed},
       .set = {kFront},
       .then = {sc_faceUp, sc_inOrder}},
      {.name = "Changing to the back turns it back",
       .given = {k3Pieces, kFront, sc_faceUp},
       .set = {kBack},
       .then = {sc_faceDown, sc_reversed}},
      {.name = "Face-down output moves the crease to the back",
       .given = {k3Pieces, kFront, sc_faceUp},
       .set = {sc_faceDown},
       .then = {kBack, sc_reversed}},
      {.name = "Face down and in order, the sheets cannot be creased",
       .given = {k3Pieces, kFront, sc_faceUp},
       .locked = {sc_inOrder},
       .set = {sc_faceDown},
       .then = {kOff, kBack}},
      {.name = "Without a crease, face-down output is in order again",
       .given = {k1Piece, sc_reversed},
       .set = {kOff},
       .then = {sc_inOrder}},
      {.name = "The delivery is valid although the layout that gave way has had its say",
       .set = {PdLayout_e::kAdhBinding, kFront},
       .then = {PdLayout_e::kNone, PdDuplex_e::kTrue, k1Piece, sc_faceUp}},
  });
}

TEST(CreaseRules, CreasesAndFoldsAgree) {
  using enum PdFold_e;
  constexpr auto outward = PdFoldDirection_e::kOutside;
  ExpectRuleCases({
      {.name = "One crease folds a booklet, even against a given fold",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue, PdFoldDirection_e::kOutside},
       .locked = {kCenterFold},
       .set = {k1Piece},
       .then = {kMultiCenterFold}},
      {.name = "Two creases end the booklet",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue, kMultiCenterFold, outward},
       .set = {k2Pieces},
       .then = {PdLayout_e::kNone}},
      {.name = "An inward letter fold is creased twice, on the front, last page first",
       .given = {kMultiLetterFold, sc_faceUp, PdDivideOutput_e::kTrue},
       .set = {k2Pieces},
       .then = {kFront, sc_reversed}},
      {.name = "Three creases end it",
       .given = {kMultiLetterFold, outward},
       .set = {k3Pieces},
       .then = {kNone, PdFoldDirection_e::kInside, sc_reversed}},
      {.name = "The back side turns a centre fold outward",
       .given = {kMultiCenterFold, k1Piece, kFront, sc_faceUp, sc_reversed},
       .set = {kBack},
       .then = {outward, sc_faceDown, sc_inOrder}},
      {.name = "The back side ends the creases of an inward letter fold",
       .given = {kMultiLetterFold, k2Pieces, kFront, sc_faceUp, sc_reversed},
       .set = {kBack},
       .then = {kOff}},
      {.name = "The front side ends an outward fold",
       .given = {kMultiCenterFold, outward, k1Piece},
       .set = {kFront},
       .then = {kNone, PdFoldDirection_e::kInside, sc_faceUp}},
  });
}

TEST(CreaseRules, OtherFinishingAndThePaperGiveWay) {
  ExpectRuleCases({
      {.name = "Creased sheets are not stapled, punched or stacked",
       .given = {sc_faceUp, PdStaple_e::k1Staple, PdPunch_e::k2Holes, PdOutputBin_e::kStacker2Sub},
       .set = {k1Piece},
       .then = {kFront, PdStaple_e::kNone, PdPunch_e::kNone, PdOutputBin_e::kAuto}},
      {.name = "A5 is printed on A4 to be creased",
       .given = {PdPageSize_e::kA5},
       .set = {k1Piece},
       .then = {sc_reversed, PdTargetPaperSize_e::kA4}},
      {.name = "Paper too thin to crease is left to the printer",
       .units = Units(PdSaddleStitcher_e::kStitcher2),
       .given = {PdMediaWeightAuto_e::kThin},
       .set = {k1Piece},
       .then = {sc_reversed, PdMediaWeightAuto_e::kNoSet}},
  });
}

TEST(CreaseRules, PositionsStayInOrderAMillimetreApart) {
  ExpectRuleCases({
      {.name = "More creases are ordered from the last one",
       .given = {k1Piece, sc_reversed, First(1'000'000), Second(500'000), Third(300'000),
                 Fourth(200'000)},
       .set = {k4Pieces},
       .then = {First(170'000), Second(180'000), Third(190'000)}},
      {.name = "The first position pushes all the others",
       .set = {First(500'000)},
       .then = {Second(510'000), Third(520'000), Fourth(530'000)}},
      {.name = "The last position pushes all the others",
       .given = {First(500'000), Second(600'000), Third(700'000)},
       .set = {Fourth(100'000)},
       .then = {First(70'000), Second(80'000), Third(90'000)}},
      {.name = "The least bit under a millimetre is too close",
       .given = {First(100'000), Third(119'999), Fourth(200'000)},
       .set = {Second(109'999)},
       .then = {First(99'999)}},
      {.name = "Creases that no longer fit on the sheet are dropped",
       .given = {k4Pieces, sc_reversed},
       .set = {First(2'890'000)},
       .then = {Second(2'900'000), k2Pieces}},
      {.name = "A position below the gap sends its neighbours to their minimum",
       .given = {First(500'000), Second(600'000), Third(700'000)},
       .set = {Fourth(5'000)},
       .then = {First(70'000), Second(80'000), Third(90'000)}},
      {.name = "So it does when the creases are switched on",
       .given = {k1Piece, sc_reversed, First(500'000)},
       .locked = {Second(5'000)},
       .set = {k2Pieces},
       .then = {First(70'000)}},
      {.name = "The largest number leaves no room behind it",
       .given = {k2Pieces, sc_reversed},
       .set = {First(0xFFFF'FFFF)},
       .then = {k1Piece}},
  });
}

TEST(SlitRules, FinishingThatCannotBeSlitGivesWay) {
  constexpr auto all = PdSlit_e::kAll;
  const std::vector<SettingValue> letterFold{PdFold_e::kMultiLetterFold, sc_faceUp, sc_reversed};
  const std::vector<SettingValue> fourStitches{PdPageSize_e::kSRA3, PdFold_e::kMultiCenterFold,
                                               PdFoldDirection_e::kOutside, PdStitch_e::k4Positions,
                                               all};
  ExpectRuleCases({
      {.name = "Slit sheets are not stapled, punched or Z-folded",
       .given = {PdBinding_e::kTop, PdStaple_e::k2Staples, PdPunch_e::k2Holes, PdFold_e::kZFold},
       .set = {all},
       .then = {PdStaple_e::kNone, PdPunch_e::kNone, PdFold_e::kNone}},
      {.name = "All sheets of a letter fold can be slit", .given = letterFold, .set = {all}},
      {.name = "The first alone cannot",
       .given = letterFold,
       .set = {PdSlit_e::kFirstOnly},
       .then = {PdFold_e::kNone}},
      {.name = "Covers and the relay's bin stay while the units are unknown",
       .given = {PdPIFrontCoverTray_e::kPITray1, PdOutputBin_e::kRelayUnit3BSub},
       .set = {all}},
      {.name = "They go if they are off the path through the saddle stitcher",
       .units = Units(PdPostInserter_e::kCoverFeeder, PdSaddleStitcher_e::kStitcher2,
                      PdRelayUnit_e::kRelay2_Relay3_Relay3),
       .given = {PdPIFrontCoverTray_e::kPITray1, PdOutputBin_e::kRelayUnit3BSub},
       .set = {all},
       .then = {PdPIFrontCoverTray_e::kNone, PdOutputBin_e::kAuto}},
      {.name = "SRA3 takes four stitches if it is slit", .given = fourStitches, .set = {all}},
      {.name = "And loses them if it is not",
       .given = fourStitches,
       .set = {PdSlit_e::kOff},
       .then = {PdStitch_e::kNone}},
  });
}

}  // namespace
