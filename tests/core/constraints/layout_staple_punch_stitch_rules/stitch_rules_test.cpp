#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdStitch_e;

TEST(StitchRules, StitchesGoThroughTheFoldOfSheetsFoldedTogether) {
  ExpectRuleCases({
      {.name = "Another fold gives way",
       .given = {PdFold_e::kZFold, PdThirdPartyFinisherMiddleMode_e::kTrue},
       .set = {k2Positions},
       .then = {PdFold_e::kMultiCenterFold, PdFoldDirection_e::kOutside,
                PdThirdPartyFinisherMiddleMode_e::kFalse}},
      {.name = "Unless it is locked",
       .locked = {PdFold_e::kZFold},
       .set = {k2Positions},
       .then = {PdFoldDirection_e::kOutside}},
      {.name = "Only a stitched spine is squared",
       .given = {k2Positions, PdFold_e::kMultiCenterFold, PdSquareFold_e::kTrue},
       .set = {kNone},
       .then = {PdSquareFold_e::kFalse}},
  });
}

TEST(StitchRules, ThePaperIsMadeToSuit) {
  const auto stitcher = Units(PdSaddleStitcher_e::kStitcher2);
  const auto foldedWith = [](std::vector<SettingValue> values) {
    values.insert(values.end(), {PdFold_e::kMultiCenterFold, PdFoldDirection_e::kOutside});
    return values;
  };
  ExpectRuleCases({
      {.name = "Two stitches need more than A5",
       .units = stitcher,
       .given = foldedWith({PdPageSize_e::kA5}),
       .set = {k2Positions},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "Four need A3",
       .given = foldedWith({PdPageSize_e::kSRA3}),
       .set = {k4Positions},
       .then = {PdTargetPaperSize_e::kA3}},
      {.name = "Or a larger sheet that is slit",
       .given = foldedWith({PdPageSize_e::kSRA3, PdSlit_e::kAll}),
       .set = {k4Positions}},
      {.name = "Board is no longer asked for",
       .units = stitcher,
       .given = foldedWith({PdMediaWeightAuto_e::kThick9}),
       .set = {k2Positions},
       .then = {PdMediaWeightAuto_e::kNoSet}},
      {.name = "If the tray is locked, the stitches go",
       .units = stitcher,
       .given = foldedWith({PdMediaWeightAuto_e::kThick9}),
       .locked = {PdInputSlot_e::kAuto},
       .set = {k2Positions},
       .then = {kNone}},
      {.name = "Thin paper is stitched without a crease",
       .units = stitcher,
       .given = foldedWith({PdMediaWeightAuto_e::kThin, PdCrease_e::k1Piece}),
       .set = {k2Positions},
       .then = {PdCrease_e::kOff}},
  });
}

}  // namespace
