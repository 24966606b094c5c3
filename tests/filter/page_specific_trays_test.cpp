#include "filter/page_specific_trays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record/list_codecs.h"
#include "filter/page_ranges.h"

namespace {

using enum PdPerPageUse_e;
using enum PdTPPSInsert_e;
using Lines_t = std::vector<std::string>;

PdPerPageEntry_t Simplex(PdPageRanges_t pages) {
  return {{.printType = PdPPSPrintType_e::kPrintSingleSided}, std::move(pages)};
}

PdPerPageEntry_t Tab(PdPageRanges_t pages, PdTPPSInsert_e insert = kOff, int insertedTabs = 0) {
  return {{.printType = PdPPSPrintType_e::kTab,
           .tabData = {.insert = insert},
           .subEntries = std::vector<PdTrayData>(insertedTabs)},
          std::move(pages)};
}

// Keeps an entry and its inserted tabs from being merged, so that each can be seen.
PdPerPageEntry_t Apart(PdPerPageEntry_t entry) {
  entry.value.finishStapling = PdPPSFinishStapling_e::kOn;
  for (auto& tab : entry.value.subEntries) tab.finishStapling = PdPPSFinishStapling_e::kOn;
  return entry;
}

class PageSpecificTrays : public testing::Test {
 protected:
  PageSpecificTrays() {
    record_.Member<DtTab1NumOfTabs>().Set(3);
    record_.Member<DtTab2NumOfTabs>().Set(5);
    record_.Member<DtTab1Tray>().Set(PdTab1Tray_e::kTray4);
    record_.Member<DtTab2Tray>().Set(PdTab2Tray_e::kMBT);
  }

  // A line for each entry: its pages and, for a tab, its tray, position and side.
  Lines_t Walk(const PdPerPageList_t& list, PdPerPageUse_e use) {
    std::vector<std::uint8_t> block(DtPageSpecificTrays::sc_size);
    EXPECT_TRUE(PdEncodeFromList(list, block));
    record_.Member<DtPageSpecificTrays>().Set(block.data());
    Lines_t lines;
    for (const auto& [entry, ranges] : PdGetPageSpecificTrays(record_, use)) {
      auto& line = lines.emplace_back(PdPageRangeListToString(ranges));
      if (entry.IsTab())
        line += std::string(" ") + gc_dfPPSInputSlot.Option(entry.inputSlot).name + " #" +
                std::to_string(entry.tabData.tabPosition) + " " +
                gc_dfTPPSInsert.Option(entry.tabData.insert).name;
    }
    return lines;
  }

  PdCoreData record_;
};

TEST_F(PageSpecificTrays, TabsBeforeAPagePushItAndAllLaterEntries) {
  PdPerPageList_t list{Simplex({{2, 2}}), Apart(Tab({{5, 5}}, kBefore, 2)), Simplex({{9, 9}})};
  EXPECT_EQ(Walk(list, kPjl),
            (Lines_t{"2,11", "5 Tray4 #1 Before", "6 Tray4 #2 Before", "7 Tray4 #3 Off"}));
  EXPECT_EQ(Walk(list, kPostScript),
            (Lines_t{"2", "5 Tray4 #1 Before", "5 Tray4 #2 Before", "5 Tray4 #3 Off", "9"}));
  list[1].value.tabData.pageMode = PdTPPSPageMode_e::kNoTab;
  EXPECT_EQ(Walk(list, kPjl), (Lines_t{"2,11", "5 Tray4 #1 Before", "6 Tray4 #2 Before"}));
}

TEST_F(PageSpecificTrays, TabsAfterAPagePushOnlyLaterEntries) {
  const PdPerPageList_t list{Apart(Tab({{1, 1}}, kAfter, 1)),
                             Apart(Tab({{5, 5}, {7, 7}}, kAfter, 2)), Tab({{8, 8}}, kAfter),
                             Simplex({{9, 9}})};
  EXPECT_EQ(Walk(list, kPjl), (Lines_t{"1 Tray4 #1 Off", "2 Tray4 #2 After", "6,8 Tray4 #3 Off",
                                       "7 Tray4 #1 After", "8 Tray4 #2 After", "12"}));
  EXPECT_EQ(Walk(list, kPostScript),
            (Lines_t{"1 Tray4 #1 Off", "2 Tray4 #2 Before", "5,7 Tray4 #3 Off",
                     "6,8 Tray4 #1 Before", "6,8 Tray4 #2 Before", "9"}));
}

TEST_F(PageSpecificTrays, EachTabTypeHasItsOwnTrayAndCount) {
  PdPerPageList_t list{Tab({{1, 1}}), Tab({{2, 2}}), Tab({{3, 3}}), Tab({{4, 4}})};
  list[0].value.tabData.tabPosition = 2;
  list[1].value.tabData.tabType = PdTPPSTabType_e::kTab2;
  EXPECT_EQ(Walk(list, kPostScript),
            (Lines_t{"1 Tray4 #2 Off", "2 MBT #1 Off", "3 Tray4 #3 Off", "4 Tray4 #1 Off"}));

  // From one tray, too, the two types stay apart.
  record_.Member<DtTab1Tray>().SetVal(10);
  record_.Member<DtTab2Tray>().SetVal(200);
  EXPECT_EQ(Walk(list, kPjl), (Lines_t{"1,3-4 Tray1 #2 Off", "2 Tray1 #1 Off"}));
}

TEST_F(PageSpecificTrays, MergeOnlyWhatPrintsAlike) {
  PdPerPageList_t list;
  for (std::uint16_t page = 1; page <= 6; ++page) list.push_back(Simplex({{page, page}}));
  list[1].value.punch = PdPPSPunch_e::k2Holes;
  list[2].value.inputSlot = list[3].value.inputSlot = PdPPSInputSlot_e::kPITray1;
  list[4].value.mediaData.mediaType = PdMediaTypeAuto_e::kFine;
  EXPECT_EQ(Walk(list, kPjl), (Lines_t{"1,5-6", "2", "3", "4"}));
}

TEST_F(PageSpecificTrays, PagesPushedBeyondTheLastNumberDoNotWrapRound) {
  const PdPerPageList_t list{Tab({{1, 1}}, kBefore, 2), Simplex({{10, 65535}}),
                             Apart(Simplex({{65534, 65535}}))};
  EXPECT_EQ(Walk(list, kPjl), (Lines_t{"1-3 Tray4 #1 Before", "12-65535"}));
}

TEST_F(PageSpecificTrays, AreThoseThatTheJobAllows) {
  const PdPerPageList_t list{{{.printType = PdPPSPrintType_e::kInsertBlankBeforeFstPage}},
                             Tab({{1, 1}}, kBefore, 1),
                             Simplex({}),
                             Simplex({{4, 4}})};
  record_.Member<DtFold>().Set(PdFold_e::kCenterFold);
  EXPECT_EQ(Walk(list, kPjl), (Lines_t{"", "4"}));
  record_.Member<DtLayout>().Set(PdLayout_e::k2in1);
  EXPECT_EQ(Walk(list, kPjl), Lines_t{""});
  record_.Member<DtCollate>().Set(PdCollate_e::kGroup);
  EXPECT_EQ(Walk(list, kPjl), Lines_t{});
}

}  // namespace
