#include "filter/page_specific_forms.h"

#include <gtest/gtest.h>

#include <array>

#include "core/record/list_codecs.h"
#include "filter/page_ranges.h"

namespace {

using Texts_t = std::vector<std::string>;

Texts_t Format(const PdFormList_t& forms, bool expectedToFit = true) {
  std::array<std::uint8_t, DtPageSpecificForms::sc_size> block;
  EXPECT_TRUE(PdEncodeFromList(forms, block));
  PdCoreData record;
  record.Member<DtPageSpecificForms>().Set(block.data());
  PdFormList_t decoded;
  Texts_t texts;
  EXPECT_EQ(PdFormatPageSpecificForms(record, decoded, texts), expectedToFit);
  EXPECT_EQ(decoded, forms);
  return texts;
}

// Each takes six characters with its comma.
PdPageRanges_t Pages(int count) {
  PdPageRanges_t ranges;
  for (std::uint16_t page = 10'000; count-- > 0; ++page) ranges.push_back({page, page});
  return ranges;
}

TEST(PageSpecificForms, ShareATextAndNeedAFormAndPages) {
  EXPECT_EQ(Format({{3, {{1, 2}}}, {gc_noForm, {{3, 3}}}, {5}, {7, {{4, 4}, {6, 8}}}}),
            Texts_t{"3:1:1-2 7:1:4,6-8"});
  EXPECT_EQ(Format({}), Texts_t{});
}

TEST(PageSpecificForms, FillATextToItsLastCharacterAndGoOnInTheNext) {
  const std::string full = "12:1:" + PdPageRangeListToString(Pages(42));
  ASSERT_EQ(full.size(), 256u);
  EXPECT_EQ(Format({{12, Pages(42)}, {9, {{1, 1}}}}), (Texts_t{full, "9:1:1"}));
  EXPECT_EQ(Format({{12, Pages(43)}, {9, {{1, 1}}}}), (Texts_t{full, "12:1:10042 9:1:1"}));
  EXPECT_EQ(Format({{12, Pages(126)}}).size(), 3u);
  EXPECT_EQ(Format({{12, Pages(127)}}, false).size(), 4u);
}

TEST(PageSpecificForms, KeepTheRoomThatAFormFoundAtFirst) {
  const std::string first = "12:1:" + PdPageRangeListToString(Pages(40));
  EXPECT_EQ(Format({{12, Pages(40)}, {9, Pages(3)}}),
            (Texts_t{first + " 9:1:10000", "9:1:10001", "9:1:10002"}));
}

}  // namespace
