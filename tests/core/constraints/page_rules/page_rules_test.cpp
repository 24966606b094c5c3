#include "core/constraints/rules.h"
#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdBinding_e;

// A selected paper profile of plain A4.
std::vector<SettingValue> A4Profile(PdFeedDir_e feedDir, std::vector<SettingValue> others = {}) {
  others.insert(others.end(),
                {PdMainPaperProfileIndex_e{1}, static_cast<PdMainPaperProfileFeedDir_e>(feedDir),
                 static_cast<PdMainPaperProfileSize_e>(PdPageSize_e::kA4),
                 Value<DtMainPaperProfileWidth>(2'100'000),
                 Value<DtMainPaperProfileHeight>(2'970'000), PdTargetPaperSize_e::kPaperProfile});
  return others;
}

TEST(PageSizeRules, WhatTheSheetCannotTakeGivesWay) {
  ExpectRuleCases({
      {.name = "tab paper ends two-sided printing",
       .given = {PdDuplex_e::kTrue},
       .set = {PdPageSize_e::kQVA4Tab1},
       .then = {PdDuplex_e::kFalse, PdCutMarkDuplex_e::kBothSides}},
      {.name = "a size that a tray cannot feed leaves the tray to the printer",
       .given = {PdInputSlot_e::kTray5},
       .set = {PdPageSize_e::kA6},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "a feed direction is freed before a fold is given up",
       .given = {PdFold_e::kCenterFold, PdPageSize_e::kA3, PdFeedDir_e::kLongEdge},
       .set = {PdPageSize_e::kA4},
       .then = {PdFeedDir_e::kAuto}},
      {.name = "the binding is turned before staples are given up",
       .given = {PdStaple_e::k2StaplesWide},
       .set = {PdPageSize_e::kA3},
       .then = {kTop}},
      {.name = "but a locked binding costs the staples",
       .given = {PdStaple_e::k2StaplesWide},
       .locked = {kLeft},
       .set = {PdPageSize_e::kA3},
       .then = {PdStaple_e::kNone}},
      {.name = "two staples at no stated distance escape the stapler's sizes",
       .given = {PdStaple_e::k2Staples},
       .set = {PdPageSize_e::kA6}},
      {.name = "a conflict between locked settings stays",
       .locked = {PdDuplex_e::kTrue},
       .set = {PdPageSize_e::kQVA4Tab1}},
      {.name = "an envelope is not A5",
       .given = {PdInputSlot_e::kTray2, PdMediaTypeTray2_e::kEnvelope, PdFaceUp_e::kTrue},
       .set = {PdPageSize_e::kA5},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "the multi-hole punch lets no postcard through",
       .units = Units(PdMultiHolePunch_e::kZanthe),
       .set = {PdPageSize_e::kPostcard},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "a page that fills its sheet has no bleed and no other position",
       .given = {PdTargetPaperSize_e::kA3, PdScaleToFit_e::kFalse, PdFullBleed_e::kTrue,
                 PdPrintPosition_e::kRight},
       .set = {PdPageSize_e::kA3},
       .then = {PdFullBleed_e::kFalse, PdPrintPosition_e::kMiddle}},
  });
}

TEST(PageSizeRules, TheSettingThatIsChosenMovesTheJobToAnotherPaper) {
  ExpectRuleCases({
      {.name = "a metric job to A4",
       .given = {PdPageSize_e::kQVA4Tab1},
       .set = {PdDuplex_e::kTrue},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "an inch job to Letter",
       .given = {PdPageSize_e::kQVLetterTab},
       .set = {PdDuplex_e::kTrue},
       .then = {PdTargetPaperSize_e::kLetter}},
      {.name = "back to the page's own size if that will do",
       .given = {PdTargetPaperSize_e::kQVA4Tab2},
       .set = {PdDuplex_e::kTrue},
       .then = {PdTargetPaperSize_e::kAuto}},
      {.name = "A3 cannot be fed long edge first",
       .given = {PdPageSize_e::kA3},
       .set = {PdFeedDir_e::kLongEdge},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "postcard full bleed takes a postcard",
       .given = {PdPageSize_e::kA5},
       .set = {PdPostcardFullBleed_e::kTrue},
       .then = {PdTargetPaperSize_e::kPostcard, PdPrintPosition_e::kLeft}},
  });
}

TEST(PageSizeRules, EnvelopesTakeTheCustomSizeThatThePrinterKnowsIfAny) {
  const PdPageSizes_t sizes{{.pageSize = PdPageSize_e::kA4},
                            {.fromEngine = PdPageSizeType_e::kFromEngine,
                             .pageSize = PdPageSize_e::kCustom,
                             .height = 220'000,
                             .width = 110'000,
                             .name = PdPaperName_t("Long")}};
  ExpectRuleCases({
      {.name = "with a list",
       .printer = ChaDePrinterData{.pageSizes = &sizes},
       .given = {PdFaceUp_e::kTrue},
       .locked = {PdMediaTypeAuto_e::kEnvelope},
       .set = {kLeft},
       .then = {PdTargetPaperSize_e::kCustom, PdTargetPaperSizeType_e::kFromEngine,
                Value<DtCustomTargetPaperSizeWidth>(1'100'000),
                Value<DtCustomTargetPaperSizeHeight>(2'200'000),
                Value<DtTargetPaperSizeName>("Long")}},
      {.name = "printer data without a list",
       .printer = ChaDePrinterData{},
       .given = {PdFaceUp_e::kTrue},
       .locked = {PdMediaTypeAuto_e::kEnvelope},
       .set = {kLeft}},
  });
}

TEST(BindingRules, TheSideKeepsStapleFeedAndBookInStep) {
  using enum PdStaple_e;
  ExpectRuleCases({
      {.name = "a single staple stays in its corner when a rule turns the binding",
       .given = {kRight, k1Staple, PdPunch_e::k2Holes},
       .set = {PdFeedDir_e::kShortEdge},
       .then = {kTop, k1StapleRight}},
      {.name = "even if it is locked",
       .given = {PdPunch_e::k2Holes},
       .locked = {k1Staple},
       .set = {PdFeedDir_e::kShortEdge},
       .then = {kTop, k1StapleLeft}},
      {.name = "a caller's binding is stored before its rules can see the old side",
       .given = {kRight, k1Staple},
       .set = {kTop},
       .then = {k1StapleLeft}},
      {.name = "at a side it needs no corner",
       .given = {kTop, k1StapleRight},
       .set = {kLeft},
       .then = {k1Staple}},
      {.name = "a feed direction that opposes the holes is freed",
       .given = {PdPunch_e::k2Holes, PdFeedDir_e::kLongEdge},
       .set = {kTop},
       .then = {PdFeedDir_e::kAuto}},
      {.name = "a chosen feed direction turns the binding",
       .given = {PdPunch_e::k2Holes},
       .set = {PdFeedDir_e::kShortEdge},
       .then = {kTop}},
      {.name = "so does the feed direction of a paper profile",
       .given = A4Profile(PdFeedDir_e::kLongEdge, {PdPunch_e::k2Holes}),
       .set = {PdOrientation_e::kLand},
       .then = {kTop}},
      {.name = "a landscape booklet is bound at the top",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue},
       .set = {PdOrientation_e::kLand},
       .then = {kTop}},
      {.name = "unless two pages share a side",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue, PdNUpCount_e::k2, kTop},
       .set = {PdOrientation_e::kLand},
       .then = {kLeft}},
      {.name = "where the page size is free, the orientation follows the binding",
       .printer = ChaDePrinterData{.constraintsMode = PdConstraintsMode_e::kPdfAnyPageSize},
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue},
       .set = {kTop},
       .then = {PdOrientation_e::kLand}},
  });
}

TEST(GeometryRules, SettingsOfThePageExcludeEachOther) {
  ExpectRuleCases({
      {.name = "the reversed repeat turns with the page",
       .given = {PdLayout_e::k2RepeatReverseRight},
       .set = {PdOrientation_e::kLand},
       .then = {PdLayout_e::k2RepeatReverseBottom}},
      {.name = "a target size drops a profile that has a size, which is stored as 0",
       .given = A4Profile(PdFeedDir_e::kLongEdge),
       .set = {PdTargetPaperSize_e::kA3},
       .then = {PdMainPaperProfileIndex_e::kNone, PdMainPaperProfileFeedDir_e{},
                PdMainPaperProfileSize_e{}, Value<DtMainPaperProfileWidth>(0),
                Value<DtMainPaperProfileHeight>(0)}},
      {.name = "mixed sizes make a booklet on the pages' own paper",
       .given = {PdTargetPaperSize_e::kA3},
       .set = {PdMixedSize_e::kTrue},
       .then = {PdLayout_e::kBooklet, PdDuplex_e::kTrue, PdTargetPaperSize_e::kAuto}},
      {.name = "a zoom ends the trim line and the N-up of a booklet",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue, PdNUpCount_e::k4,
                 PdTrimLine_e::kSolidLine},
       .set = {Value<DtZoom>(99)},
       .then = {PdNUpCount_e::k1, PdTrimLine_e::kOff}},
      {.name = "a page at the edge stands alone",
       .given = {PdTargetPaperSize_e::kSRA3, PdLayout_e::k2Repeat, PdJobInfo_e::kTop},
       .set = {PdPrintPosition_e::kLeft},
       .then = {PdLayout_e::kNone, PdJobInfo_e::kOff}},
      {.name = "a poster needs a target size in the PDF modes",
       .printer = ChaDePrinterData{.constraintsMode = PdConstraintsMode_e::kPdfRepeatedTabs},
       .given = {PdPosterPrint_e::kCentral},
       .set = {PdTargetPaperSize_e::kAuto},
       .then = {PdPosterPrint_e::kOff}},
      {.name = "and only there",
       .given = {PdPosterPrint_e::kCentral},
       .set = {PdTargetPaperSize_e::kAuto}},
      {.name = "error diffusion takes text and graphics along",
       .given = {PdScreenTypeTextGraphics_e::kDot2, Value<DtToneCurveTextGraphics>("Warm")},
       .set = {PdScreenTypeImage_e::kError},
       .then = {PdScreenTypeTextGraphics_e::kSameAsImage, PdToneCurveTextGraphics_e::kSameAsImage}},
      {.name = "and a curve of their own ends it",
       .given = {PdScreenTypeImage_e::kError},
       .set = {Value<DtToneCurveTextGraphics>("Warm")},
       .then = {PdScreenTypeImage_e::kDot1}},
  });
}

TEST(DuplexRules, EitherThePaperOrTheSecondSideGivesWay) {
  ExpectRuleCases({
      {.name = "one side ends what needs two",
       .given = {PdDuplex_e::kTrue, PdLayout_e::kBooklet, PdImageShiftType_e::kSeparateFrontBack},
       .set = {PdDuplex_e::kFalse},
       .then = {PdLayout_e::kNone, PdImageShiftType_e::kAllEqual, PdCutMarkDuplex_e::kBothSides}},
      {.name = "envelopes are cleared from the automatic tray, but not their weight",
       .given = {PdMediaTypeAuto_e::kEnvelope, PdMediaWeightAuto_e::kThick},
       .set = {PdDuplex_e::kTrue},
       .then = {PdMediaTypeAuto_e::kNoSet}},
      {.name = "a tray of envelopes is left",
       .given = {PdInputSlot_e::kTray3, PdMediaTypeTray3_e::kEnvelope},
       .set = {PdDuplex_e::kTrue},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "unless its media is being chosen",
       .given = {PdInputSlot_e::kTray3, PdMediaTypeTray3_e::kEnvelope},
       .locked = {PdMediaColorTray3_e::kWhite},
       .set = {PdDuplex_e::kTrue},
       .then = {PdDuplex_e::kFalse, PdCutMarkDuplex_e::kBothSides}},
  });
}

}  // namespace
