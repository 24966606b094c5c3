#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdFold_e;
using enum PdFoldDirection_e;

constexpr auto sc_faceUp = PdFaceUp_e::kTrue;
constexpr auto sc_reversed = PdNTo1_e::kTrue;
constexpr auto sc_autoBin = PdOutputBin_e::kAuto;

TEST(FoldRules, OtherFinishingGivesWay) {
  ExpectRuleCases({
      {.name = "A closed sheet is neither stapled nor punched",
       .given = {PdBinding_e::kTop, PdStaple_e::k2StaplesWide, PdPunch_e::k2Holes,
                 PdSeparation_e::kTrue},
       .set = {kCenterFold},
       .then = {PdStaple_e::kNone, PdPunch_e::kNone, PdSeparation_e::kFalse, sc_faceUp}},
      {.name =
           "A staple that is given with the fold stays, and moves to the edge that is fed first",
       .locked = {PdStaple_e::k2StaplesWide},
       .set = {kCenterFold},
       .then = {sc_faceUp, PdBinding_e::kTop}},
      {.name = "A Z-fold keeps staples and holes, and leaves face down in order",
       .given = {PdStaple_e::k2Staples, PdPunch_e::k2Holes, sc_faceUp, sc_reversed},
       .set = {kZFold},
       .then = {PdFaceUp_e::kFalse, PdNTo1_e::kFalse}},
      {.name = "A Z-fold is bound in, but not into a creased or slit cover",
       .given = {PdPerfectBindMode_e::k2In1, PdPerfectBindCrease_e::kBoth,
                 PdPerfectBindSlit_e::kTrue},
       .set = {kZFold},
       .then = {PdPerfectBindCrease_e::kNone, PdPerfectBindSlit_e::kFalse}},
      {.name = "A punch in front of the folder can work with a Z-fold",
       .units = Units(PdMultiHolePunch_e::kZanthe_Folder),
       .given = {PdPunch_e::kGBCStreampunch},
       .set = {kZFold}},
      {.name = "A punch behind the folder cannot",
       .units = Units(PdMultiHolePunch_e::kFolder_Zanthe),
       .given = {PdPunch_e::kGBCStreampunch},
       .set = {kZFold},
       .then = {PdPunch_e::kNone}},
      {.name = "Without the fold a book is neither stitched nor trimmed",
       .given = {kMultiCenterFold, kOutside, PdStitch_e::k2Positions, PdTrim_e::kTrue,
                 PdDivideOutput_e::kTrue},
       .set = {kNone},
       .then = {kInside, PdStitch_e::kNone, PdTrim_e::kFalse, PdDivideOutput_e::kFalse}},
      {.name = "A single sheet's fold ends creasing and slitting",
       .given = {PdCrease_e::k3Pieces, PdCreaseSide_e::kFront, sc_faceUp, PdSlit_e::kAll},
       .set = {kGateFold},
       .then = {PdCrease_e::kOff, PdCreaseSide_e::kBack, PdSlit_e::kOff}},
      {.name = "Two creases stay in a multi centre fold",
       .given = {PdCrease_e::k2Pieces, PdCreaseSide_e::kFront, sc_faceUp},
       .set = {kMultiCenterFold},
       .then = {sc_reversed}},
      {.name = "Two creases go if the printer is known not to manage them",
       .units = Units(PdNo2CreaseConstraints_e::kNone),
       .given = {PdCrease_e::k2Pieces, PdCreaseSide_e::kFront, sc_faceUp},
       .set = {kMultiCenterFold},
       .then = {sc_reversed, PdCrease_e::kOff, PdCreaseSide_e::kBack}},
      {.name = "A poster is left alone in the standard mode",
       .given = {PdPosterPrint_e::kCentral},
       .set = {kZFold}},
      {.name = "A poster cannot be folded in a PDF mode",
       .printer = ChaDePrinterData{.constraintsMode = PdConstraintsMode_e::kPdfAnyPageSize},
       .given = {PdPosterPrint_e::kCentral},
       .set = {kZFold},
       .then = {PdPosterPrint_e::kOff}},
  });
}

TEST(FoldRules, DirectionFollowsLayoutAndSetsDelivery) {
  ExpectRuleCases({
      {.name = "A booklet is folded outward",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue},
       .set = {kMultiCenterFold},
       .then = {kOutside}},
      {.name = "A booklet takes no letter fold",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue},
       .set = {kLetterFold},
       .then = {PdLayout_e::kNone, sc_faceUp}},
      {.name = "Turning a booklet's fold inward ends the fold and the stitches",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue, kMultiCenterFold, kOutside,
                 PdStitch_e::k2Positions},
       .set = {kInside},
       .then = {kNone, PdStitch_e::kNone}},
      {.name = "An inward multi fold is delivered face up, last page first, in sets",
       .given = {PdCollate_e::kGroup},
       .set = {kMultiLetterFold},
       .then = {PdCollate_e::kSort, sc_faceUp, sc_reversed}},
      {.name = "If it must stay in order, its output is divided",
       .locked = {sc_faceUp},
       .set = {kMultiLetterFold},
       .then = {PdDivideOutput_e::kTrue}},
      {.name = "Turned outward it leaves face down and in order, creased on the back",
       .given = {kMultiLetterFold, sc_faceUp, sc_reversed, PdCrease_e::k2Pieces,
                 PdCreaseSide_e::kFront},
       .set = {kOutside},
       .then = {PdFaceUp_e::kFalse, PdNTo1_e::kFalse, PdCreaseSide_e::kBack}},
      {.name = "Two creases of an outward centre fold keep their side",
       .given = {kMultiCenterFold, sc_faceUp, sc_reversed, PdCrease_e::k2Pieces,
                 PdCreaseSide_e::kFront},
       .set = {kOutside},
       .then = {PdFaceUp_e::kFalse, PdNTo1_e::kFalse}},
      {.name = "A single sheet's fold follows its direction too", .set = {kZigZag, kOutside}},
  });
}

TEST(FoldRules, OutputBinsOffTheFoldsPathGiveWay) {
  using enum PdOutputBin_e;
  ExpectRuleCases({
      {.name = "A Z-fold can reach the stapler", .given = {kStaplerMain}, .set = {kZFold}},
      {.name = "Not past a ring binder behind the folder",
       .units = Units(PdRingBinder_e::kFolder_RingBinder),
       .given = {kStaplerMain},
       .set = {kZFold},
       .then = {sc_autoBin}},
      {.name = "A gate fold never does",
       .given = {kStaplerMain},
       .set = {kGateFold},
       .then = {sc_autoBin, sc_faceUp}},
      {.name = "The binder's bin goes when the units are unknown",
       .given = {kBinderSub},
       .set = {kCenterFold},
       .then = {sc_autoBin, sc_faceUp}},
      {.name = "It stays in a line without stacker and saddle stitcher",
       .units = Units(PdBinder_e::kPerfectBinder),
       .given = {kBinderSub},
       .set = {kCenterFold},
       .then = {sc_faceUp}},
      {.name = "The folder's second bin takes only folded sheets",
       .given = {kGateFold, sc_faceUp, kMultiFoldSub},
       .set = {kNone},
       .then = {sc_autoBin}},
  });
}

TEST(FoldRules, PaperIsMadeToSuitTheFold) {
  ExpectRuleCases({
      {.name = "A4 is folded when fed by its short edge",
       .given = {PdFeedDir_e::kLongEdge},
       .set = {kCenterFold},
       .then = {PdFeedDir_e::kAuto, sc_faceUp}},
      {.name = "A5 is printed on A4 to be folded",
       .given = {PdPageSize_e::kA5},
       .set = {kGateFold},
       .then = {PdTargetPaperSize_e::kA4, sc_faceUp}},
      {.name = "The staple gives way where a Z-folded sheet cannot be stapled",
       .units = Units(PdStapler_e::kStapler),
       .given = {PdPageSize_e::kB4, PdBinding_e::kTop, PdStaple_e::k2Staples},
       .set = {kZFold},
       .then = {PdStaple_e::kNone}},
      {.name = "A tray of card is left for the automatic tray",
       .given = {PdInputSlot_e::kTray2, PdMediaWeightTray2_e::kThick3},
       .set = {kDoubleParallel},
       .then = {PdInputSlot_e::kAuto, sc_faceUp}},
      {.name = "If that tray is given too, the fold gives way",
       .given = {PdMediaWeightTray2_e::kThick3},
       .locked = {PdInputSlot_e::kTray2},
       .set = {kDoubleParallel},
       .then = {kNone, sc_faceUp}},
      {.name = "Paper too thin to crease is folded without",
       .units = Units(PdSaddleStitcher_e::kStitcher2),
       .given = {PdMediaWeightAuto_e::kThin, PdCrease_e::k1Piece, PdCreaseSide_e::kFront,
                 sc_faceUp},
       .set = {kMultiCenterFold},
       .then = {PdCrease_e::kOff, PdCreaseSide_e::kBack, sc_reversed}},
  });
}

TEST(TrimRules, TrimmingAndSquareFoldingNeedAFoldedBook) {
  constexpr auto squared = PdSquareFold_e::kTrue;
  ExpectRuleCases({
      {.name = "Trimming brings the multi centre fold",
       .set = {PdTrim_e::kTrue},
       .then = {kMultiCenterFold, sc_faceUp, sc_reversed}},
      {.name = "A cover from the post inserter cannot be trimmed",
       .units = Units(PdPostInserter_e::kCoverFeeder),
       .given = {kMultiCenterFold, kOutside, PdPIBackCoverTray_e::kPITray2},
       .set = {PdTrim_e::kTrue},
       .then = {PdPIBackCoverTray_e::kNone}},
      {.name = "A strength brings the square fold, its stitches and their fold",
       .set = {PdSquareFoldStrength_e::kWeak},
       .then = {squared, PdStitch_e::k2Positions, kMultiCenterFold, kOutside}},
      {.name = "The normal strength brings nothing", .set = {PdSquareFoldStrength_e::kNormal}},
      {.name = "Two creases stay in a square spine",
       .given = {kMultiCenterFold, kOutside, PdStitch_e::k2Positions, PdCrease_e::k2Pieces},
       .set = {squared}},
      {.name = "One crease does not",
       .given = {kMultiCenterFold, kOutside, PdStitch_e::k2Positions, PdCrease_e::k1Piece},
       .set = {squared},
       .then = {PdCrease_e::kOff}},
      {.name = "Card from a given tray ends the square fold, and its strength with it",
       .given = {kMultiCenterFold, kOutside, PdStitch_e::k2Positions,
                 PdSquareFoldStrength_e::kStrong, PdMediaWeightTray1_e::kThick10},
       .locked = {PdInputSlot_e::kTray1},
       .set = {squared},
       .then = {PdSquareFold_e::kFalse, PdSquareFoldStrength_e::kNormal}},
  });
}

}  // namespace
