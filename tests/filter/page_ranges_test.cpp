#include "filter/page_ranges.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(PageRanges, NormalizeToSortedRangesWithGapsBetweenThem) {
  const std::pair<PdPageRanges_t, const char*> cases[] = {
      {{}, ""},
      {{{9, 7}, {1, 3}, {2, 5}, {6, 6}, {11, 12}}, "1-9,11-12"},
      {{{65535, 65535}, {1, 65534}}, "1-65535"},
      {{{4, 5}, {1, 2}}, "1-2,4-5"},
      {{{1, 20}, {2, 3}, {10, 11}, {22, 22}}, "1-20,22"},
  };
  for (auto [ranges, text] : cases) {
    PdNormalizeRanges(ranges);
    EXPECT_EQ(PdPageRangeListToString(ranges), text);
  }
}

TEST(PageRanges, LoseAPageThatIsMovedOutOfRange) {
  PdPageRanges_t ranges{{0, 5}, {65532, 65533}};
  PdAdvancePageRanges(ranges, 3);
  EXPECT_EQ(ranges, (PdPageRanges_t{{3, 8}, {65535, 0}}));
  ranges = {{4, 7}, {0, 3}};
  PdShiftPageRanges(ranges, 4);
  EXPECT_EQ(ranges, (PdPageRanges_t{{0, 3}, {4, 0}}));
}

TEST(PageRanges, CompareByRangesOrByPages) {
  EXPECT_FALSE(PdComparePageRangeLists({{1, 2}, {3, 4}}, {{1, 4}}, false));
  EXPECT_TRUE(PdComparePageRangeLists({{1, 2}, {3, 4}}, {{1, 4}}, true));
  EXPECT_TRUE(PdPageRangeListsOverlap({{1, 2}, {9, 5}}, {{3, 4}, {9, 12}}));
  EXPECT_FALSE(PdPageRangeListsOverlap({{1, 2}, {8, 5}}, {{3, 4}, {9, 12}}));
}

TEST(PageRanges, LeaveInvalidRangesOutOfTheirText) {
  EXPECT_EQ(PdPageRangeListToString({{0, 2}, {7, 3}, {4, 0}, {5, 5}}, "..", "; "), "3..7; 5");
}

}  // namespace
