#include <algorithm>

#include "tests/core/constraints/per_page_cover_output_rules/entries.h"
#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdLayout_e;
using Layouts = std::vector<PdLayout_e>;

const Layouts sc_books{kAdhBinding, kBooklet};
const Layouts sc_fourInOne{k4in1Horizontal, k4in1Vertical};
const Layouts sc_reversed{k2RepeatReverseLeft, k2RepeatReverseRight, k2RepeatReverseTop,
                          k2RepeatReverseBottom};
const Layouts sc_manyRepeats{k4Repeat, k8Repeat};

Layouts operator+(Layouts some, const Layouts& more) {
  some.insert(some.end(), more.begin(), more.end());
  return some;
}

const Layouts sc_repeats = Layouts{k2Repeat} + sc_reversed + sc_manyRepeats;
const Layouts sc_tiles = Layouts{k2in1} + sc_fourInOne + sc_repeats;

bool Holds(const PdCoreData& record, const SettingValue& value) {
  PdCoreData expected = record;
  value.store(expected);
  return DescribeDifferences(expected, record).empty();
}

TEST(LayoutRules, EachLayoutKeepsOnlyWhatItCanPrint) {
  const Layouts none{kNone};
  const struct {
    SettingValue value;
    Layouts keptBy;
    std::vector<SettingValue> beside{};
  } rows[] = {
      {Value<DtGutter>(50'000), sc_books + sc_reversed + Layouts{k2Repeat}},
      {Value<DtGutter>(50'000),
       sc_books + sc_reversed + Layouts{k2Repeat, k2in1},
       {PdImposQuality_e::kHigh}},
      {PdImposQuality_e::kHigh, sc_books + sc_reversed + Layouts{k2in1}},
      {Value<DtCreep>(10'000), {kBooklet}},
      {PdCreepInputUnit_e::kAllSheets, {kBooklet}},
      {PdBookletSplitting_e::kTrue, {kBooklet}},
      {PdBookletBlankInsertion_e::kTrue, {kBooklet}},
      {PdNUpCount_e::k4Reverse, {kNone, kBooklet}},
      {PdMixedSize_e::kTrue, sc_books},
      {PdDuplex_e::kFalse, none + sc_tiles},
      {PdStaple_e::k1Staple, none + sc_tiles},
      {PdPunch_e::k2Holes, none + sc_tiles, {PdPageSize_e::kA5, PdTargetPaperSize_e::kA4}},
      {PdFold_e::kZFold, none + sc_tiles, {PdTargetPaperSize_e::kA3}},
      {PdFold_e::kMultiCenterFold, none + sc_tiles + Layouts{kBooklet}},
      {PdCrease_e::k1Piece,
       none + sc_tiles + Layouts{kBooklet},
       {PdFold_e::kMultiCenterFold, PdTargetPaperSize_e::kA3}},
      {PdFoldDirection_e::kInside, none + sc_books, {PdFold_e::kMultiLetterFold}},
      {PdFaceUp_e::kTrue, none + sc_tiles},
      {PdFaceUp_e::kTrue, none + sc_tiles + sc_books, {PdNTo1_e::kTrue}},
      {PdPerfectBindMode_e::kBlank, none},
      {PdSeparation_e::kTrue, none},
      {PdPrintPosition_e::kRight, none, {PdTargetPaperSize_e::kA3}},
      {PdCollate_e::kGroup, none + sc_books + sc_repeats},
      {PdChapterMode_e::kTrue, none + sc_books, {PdDuplex_e::kTrue}},
      {PdFrontCoverTray_e::kTray2, Layouts{kNone, kBooklet} + sc_repeats},
      {PdBackCoverTray_e::kMBT, Layouts{kNone, kBooklet} + sc_repeats},
      {PdPIFrontCoverTray_e::kPITray1, Layouts{kNone, kBooklet} + sc_tiles},
      {PdPIBackCoverTray_e::kPITray2, Layouts{kNone, kBooklet} + sc_tiles},
      {Value<DtFrontSheets>(3), none + sc_tiles + Layouts{kAdhBinding}},
      {Value<DtBackSheets>(3), none + sc_tiles + Layouts{kAdhBinding}},
      {PdDateStamp_e::kAll, Layouts{kNone, k2in1, k2Repeat} + sc_books + sc_reversed},
      {PdSetNumberingMode_e::kStampFor1stPage,
       Layouts{kNone, k2in1, k2Repeat} + sc_books + sc_reversed},
      {PdPageNumberingMode_e::kAllPages,
       Layouts{kNone, k2in1, k2Repeat} + sc_books + sc_reversed + sc_fourInOne},
      {PdDatePrintOnOutside_e::kTrue, sc_books},
      {PdPageNumberingPrintOnOutside_e::kTrue, sc_books},
      {PdSetNumberingPrintOnOutside_e::kTrue, sc_books},
      {Value<DtPrepend>(PdPrepend_e{7}), none},
      {Value<DtAppend>(PdAppend_e{0}), none},
  };
  for (const auto& row : rows) {
    for (const PdLayout_e layout : none + sc_books + sc_tiles) {
      PdCoreData record = RecordWith(row.beside);
      row.value.store(record);
      ConstrainedSet(record, layout);
      EXPECT_EQ(Holds(record, row.value), std::ranges::count(row.keptBy, layout) != 0)
          << gc_dfLayout.Option(layout).name << " with\n"
          << DescribeDifferences(RecordWith({}), RecordWith({row.value})) << "in row "
          << &row - rows;
    }
  }
}

TEST(LayoutRules, BooksAreFoldedAndBoundAlongTheirSpine) {
  ExpectRuleCases({
      {.name = "A landscape booklet is bound at the top",
       .given = {PdOrientation_e::kLand, PdDuplex_e::kTrue},
       .set = {kBooklet},
       .then = {PdBinding_e::kTop}},
      {.name = "A portrait booklet takes the side of a staple that stays",
       .given = {PdBinding_e::kTop, PdDuplex_e::kTrue},
       .locked = {PdStaple_e::k1StapleRight},
       .set = {kBooklet},
       .then = {PdBinding_e::kRight, PdStaple_e::k1Staple}},
      {.name = "An adhesive binding is folded with the print outside",
       .given = {PdFold_e::kCenterFold, PdDuplex_e::kTrue},
       .set = {kAdhBinding},
       .then = {PdFoldDirection_e::kOutside}},
      {.name = "A creased booklet is folded, even against the caller",
       .given = {PdCrease_e::k1Piece, PdFoldDirection_e::kOutside, PdDuplex_e::kTrue},
       .locked = {PdFold_e::kNone},
       .set = {kBooklet},
       .then = {PdFold_e::kMultiCenterFold}},
      {.name = "A booklet has one crease",
       .given = {PdCrease_e::k3Pieces, PdFold_e::kMultiCenterFold, PdDuplex_e::kTrue},
       .set = {kBooklet},
       .then = {PdCrease_e::k1Piece, PdFoldDirection_e::kOutside}},
  });
}

TEST(LayoutRules, ABookStaysTwoSidedWhileItsFinishingIsTakenAway) {
  for (const PdLayout_e book : sc_books) {
    PdCoreData record = RecordWith({});
    for (const SettingValue& value :
         std::vector<SettingValue>{PdDuplex_e::kTrue, PdFold_e::kZFold, PdStaple_e::k2Staples,
                                   PdFeedDir_e::kShortEdge, book})
      ConstrainedSet(record, value);
    EXPECT_TRUE(Holds(record, book));
    EXPECT_TRUE(Holds(record, PdDuplex_e::kTrue)) << gc_dfLayout.Option(book).name;
  }
}

TEST(LayoutRules, TilesFollowOrientationLocksAndPrinter) {
  const std::vector<SettingValue> allStamps{PdDateStamp_e::kAll, PdPageNumberingMode_e::kAllPages,
                                            PdSetNumberingMode_e::kStampForAllPages};
  ExpectRuleCases({
      {.name = "A copy reversed at the top turns the job to landscape",
       .set = {k2RepeatReverseTop},
       .then = {PdOrientation_e::kLand}},
      {.name = "A copy reversed at a side turns it to portrait",
       .given = {PdOrientation_e::kLand},
       .set = {k2RepeatReverseRight},
       .then = {PdOrientation_e::kPort}},
      {.name = "A locked gutter goes all the same",
       .locked = {Value<DtGutter>(50'000)},
       .set = {k4in1Horizontal},
       .then = {Value<DtGutter>(0)}},
      {.name = "A ring-bound job keeps its stamps on the outside",
       .given = {PdRingBinding_e::kTrue, PdDatePrintOnOutside_e::kTrue},
       .set = {kNone}},
      {.name = "The date gives way on a controller that cannot print three stamps",
       .units = Units(),
       .given = allStamps,
       .set = {k2RepeatReverseLeft},
       .then = {PdDateStamp_e::kOff}},
      {.name = "It stays on one that can",
       .units = Units(PdNo2RRStampConstraints_e::kInstalled),
       .given = allStamps,
       .set = {k2RepeatReverseLeft}},
      {.name = "It stays on an unknown one", .given = allStamps, .set = {k2RepeatReverseLeft}},
      {.name = "A layout ends a PDF poster",
       .printer = ChaDePrinterData{.constraintsMode = PdConstraintsMode_e::kPdfRepeatedTabs},
       .given = {PdPosterPrint_e::kCentral},
       .set = {k2in1},
       .then = {PdPosterPrint_e::kOff}},
      {.name = "Other posters are left alone",
       .given = {PdPosterPrint_e::kCentral},
       .set = {k2in1}},
  });
}

TEST(LayoutRules, ALayoutThatASheetInFrontEndsExcludesNothingMoreButTheForms) {
  // The end of N-up has the entry corrected, and the corrected list ends the layout.
  PdTrayData punched = BlankInFront(Slot::kTray1);
  punched.punch = EntryPunch::k2Holes;
  ExpectRuleCases({
      {.name = "The back cover stays",
       .given = {PdNUpCount_e::k4, PdFaceUp_e::kTrue, List({punched}), PdBackCoverTray_e::kTray2,
                 Value<DtPrepend>(PdPrepend_e{7})},
       .set = {k2in1},
       .then = {kNone, PdNUpCount_e::k1, List({BlankInFront(Slot::kTray1)}), PdPrepend_e::kNone}},
  });
}

TEST(NUpRules, SeveralPagesToASideExcludeWhatNeedsWholePages) {
  const std::vector<SettingValue> wholePages{k2Repeat, PdCollate_e::kGroup,
                                             PdTrimLine_e::kBrokenLine, Value<DtGutter>(-10'000)};
  ExpectRuleCases({
      {.name = "One page to a side excludes nothing",
       .given = wholePages,
       .set = {PdNUpCount_e::k1}},
      {.name = "Four do",
       .given = wholePages,
       .set = {PdNUpCount_e::k4},
       .then = {kNone, PdCollate_e::kSort, PdTrimLine_e::kOff, Value<DtGutter>(0),
                PdCutMarkScope_e::kPerSheet}},
      {.name = "A booklet stays, without its refinements and at its own scale",
       .given = {kBooklet, PdDuplex_e::kTrue, PdBookletSplitting_e::kTrue, PdMixedSize_e::kTrue,
                 PdImposQuality_e::kHigh, PdBookletBlankInsertion_e::kTrue, PdScaleToFit_e::kTrue,
                 PdCreepInputUnit_e::kAllSheets},
       .locked = {Value<DtZoom>(50), Value<DtCreep>(90'000)},
       .set = {PdNUpCount_e::k9},
       .then = {PdBookletSplitting_e::kFalse, PdMixedSize_e::kFalse, PdImposQuality_e::kNormal,
                PdBookletBlankInsertion_e::kFalse, PdScaleToFit_e::kFalse,
                PdCreepInputUnit_e::kPerSheet, Value<DtZoom>(100), Value<DtCreep>(0),
                PdCutMarkScope_e::kPerSheet}},
      {.name = "The same when the booklet comes second, and two pages to a side turn its spine",
       .given = {PdNUpCount_e::k2, PdDuplex_e::kTrue, PdScaleToFit_e::kTrue, Value<DtZoom>(50)},
       .set = {kBooklet},
       .then = {PdScaleToFit_e::kFalse, Value<DtZoom>(100), PdBinding_e::kTop}},
      {.name = "Going back to one page turns it back",
       .given = {kBooklet, PdDuplex_e::kTrue, PdNUpCount_e::k6, PdBinding_e::kTop},
       .set = {PdNUpCount_e::k1},
       .then = {PdBinding_e::kLeft}},
      {.name = "A turned sheet is fed the other way to be punched",
       .given = {PdPunch_e::k2Holes, PdFeedDir_e::kLongEdge, PdCutMarkScope_e::kPerSheet},
       .set = {PdNUpCount_e::k2},
       .then = {PdFeedDir_e::kAuto}},
  });
}

}  // namespace
