#include "core/record/list_codecs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/record/byte_stream.h"

namespace {

using Bytes_t = std::vector<std::uint8_t>;

template <class List>
Bytes_t Encoded(const List& list) {
  Bytes_t bytes(PdGetEncodedSize(list));
  EXPECT_TRUE(PdEncodeFromList(list, bytes));
  return bytes;
}

PdPerPageList_t Decoded(const Bytes_t& bytes, PdDecodeOptions options = {}) {
  PdPerPageList_t list;
  EXPECT_TRUE(PdDecodeToList(bytes, list, options));
  return list;
}

const PdTrayData sc_insertedTab{
    .printType = PdPPSPrintType_e::kTab,
    .punch = PdPPSPunch_e::k2Holes,
    .staple = PdPPSStaple_e::k1StapleRight,
    .insertions = 9,
    .tabData = {.tabPosition = 4, .tabText = "b"},
};

// No field holds its default, and neighbours differ.
const PdPerPageEntry_t sc_entry{
    {.printType = PdPPSPrintType_e::kTab,
     .inputSlot = PdPPSInputSlot_e::kPITray1,
     .multiInsertionCount = 300,
     .pageSizeCode = "A5",
     .pageSize = PdPageSize_e::kA5,
     .width = 148'000,
     .height = 210'000,
     .paperProfileId = 0x1234,
     .mediaData = {PdMediaTypeAuto_e::kFine, PdMediaWeightAuto_e::kThick2,
                   PdMediaColorAuto_e::kCustom, "Sky", PdMediaPrepunchedAuto_e::kTrue},
     .punch = PdPPSPunch_e::k3Holes,
     .staple = PdPPSStaple_e::k1Staple,
     .finishStapling = PdPPSFinishStapling_e::kOn,
     .feedDirection = PdFeedDir_e::kShortEdge,
     .tabData = {PdTPPSPageMode_e::kTab, PdTPPSTabType_e::kTab2, PdTPPSInsert_e::kAfter, 7,
                 PdTPPSTabTextColor_e::kNavy, "\xE9"},
     .subEntries = {sc_insertedTab}},
    {{3, 5}, {256, 256}}};

const Bytes_t sc_block{
    0xFF, 0xFF, 2,    0,    1,                            // magic, version, count
    5,    3,    4,    1,    2,   0x12, 0x34,              // print type to paper profile
    3,    4,    13,   'S',  'k', 'y',  0,    1,           // media
    11,   1,    44,   'A',  '5', 0,    2,                 // slot, insertions, size
    0,    2,    0x42, 0x20, 0,   3,    0x34, 0x50,        // width, height
    0,    1,    2,    7,    11,  0xE9, 0,                 // tab data
    1,    2,    3,    0,    0,   9,                       // one inserted tab
    0,    0,    0,    4,    0,   'b',  0,                 // its tab data
    0,    2,    0,    3,    0,   5,    1,    0,    1, 0,  // pages
};

TEST(PerPageCodec, WritesAndReadsEveryFieldInItsPlace) {
  EXPECT_EQ(Encoded(PdPerPageList_t{sc_entry}), sc_block);
  EXPECT_EQ(Decoded(sc_block), PdPerPageList_t{sc_entry});
  EXPECT_EQ(Encoded(PdPerPageList_t{{{}, {{5, 3}}}}),
            (Bytes_t{0xFF, 0xFF, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 13, 14, 0, 2, 0, 0, 0, 0xFF, 0,
                     26,   0,    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0, 0, 1, 0, 3, 0,    5}));
}

TEST(PerPageCodec, ReadsOlderBlocksButNotOtherVersions) {
  Bytes_t old(sc_block.begin() + 3, sc_block.end());
  EXPECT_EQ(Decoded(old), PdPerPageList_t{sc_entry});

  const auto name = std::find(old.begin(), old.end(), 'S');
  old.erase(name, name + 4);
  PdPerPageList_t list{sc_entry};
  list[0].value.mediaData.customColorName = {};
  EXPECT_EQ(Decoded(old, {.withoutColorNames = true}), list);

  Bytes_t other = sc_block;
  other[2] = 1;
  EXPECT_FALSE(PdDecodeToList(other, list));
  EXPECT_TRUE(list.empty());
}

TEST(PerPageCodec, LimitsWhatIsOutOfRange) {
  // Every byte of the values is 0xFF, but for the ends of the texts and the count of tabs.
  Bytes_t bytes{0, 1};
  for (const int run : {10, 4, 14}) {
    bytes.insert(bytes.end(), run, 0xFF);
    bytes.push_back(0);
  }
  bytes.push_back(1);
  bytes.insert(bytes.end(), 10, 0xFF);
  bytes.insert(bytes.end(), {0, 0, 1, 0, 1, 0, 1});

  const PdTrayData tab{.printType = PdPPSPrintType_e::kTab,
                       .punch = PdPPSPunch_e::kGBCDoubleStreampunch,
                       .staple = PdPPSStaple_e::k2StaplesNarrow,
                       .finishStapling = PdPPSFinishStapling_e::kOn,
                       .insertions = 100,
                       .tabData = {PdTPPSPageMode_e::kNoTab, PdTPPSTabType_e::kTab2,
                                   PdTPPSInsert_e::kAfter, 15, PdTPPSTabTextColor_e::kAqua}};
  const PdTrayData entry{.printType = PdPPSPrintType_e::kInsertTabAfter,
                         .inputSlot = PdPPSInputSlot_e::kPITray2,
                         .multiInsertionCount = 500,
                         .pageSizeCode = "",
                         .width = 600'000'000,
                         .height = 600'000'000,
                         .paperProfileId = 0xFFFF,
                         .punch = tab.punch,
                         .staple = tab.staple,
                         .finishStapling = tab.finishStapling,
                         .feedDirection = PdFeedDir_e::kShortEdge,
                         .tabData = tab.tabData,
                         .subEntries = {tab}};
  EXPECT_EQ(Decoded(bytes), (PdPerPageList_t{{entry, {{1, 1}}}}));
}

TEST(PerPageCodec, DropsTabsThatApplyToNothing) {
  PdPerPageEntry_t onlyInserts = sc_entry;
  onlyInserts.value.tabData.pageMode = PdTPPSPageMode_e::kNoTab;
  const PdPerPageEntry_t blank{{.printType = PdPPSPrintType_e::kInsertBlankBeforeFstPage}};
  const Bytes_t bytes = Encoded(PdPerPageList_t{{sc_entry.value}, onlyInserts, blank, sc_entry});
  EXPECT_EQ(Decoded(bytes), (PdPerPageList_t{onlyInserts, blank, sc_entry}));

  PdCoreData record;
  Bytes_t block = bytes;
  block.resize(DtPageSpecificTrays::sc_size);
  EXPECT_EQ(PdGetCount(record.Member<DtPageSpecificTrays>()), 0u);
  record.Member<DtPageSpecificTrays>().Set(block.data());
  EXPECT_EQ(PdGetCount(record.Member<DtPageSpecificTrays>()), 4u);
  record.Member<DtTabImageShift>().Set(PdTabImageShift_e::kTrue);
  PdPerPageEntry_t shifted = sc_entry;
  shifted.value.tabData = {.tabType = PdTPPSTabType_e::kTab2,
                           .textColor = PdTPPSTabTextColor_e::kNavy};
  shifted.value.subEntries.clear();
  EXPECT_EQ(PdGetPerPageEntries(record), (PdPerPageList_t{blank, shifted}));
}

TEST(PerPageCodec, StoresAtMost255InsertedTabsAndNoZeroInsideAText) {
  PdPerPageList_t list{sc_entry};
  list[0].value.subEntries.resize(300, sc_insertedTab);
  list[0].value.pageSizeCode += std::string("\0x", 2);
  const Bytes_t bytes = Encoded(list);
  list[0].value.subEntries.resize(255);
  list[0].value.pageSizeCode = "A5";
  EXPECT_EQ(Decoded(bytes), list);
}

TEST(PerPageCodec, ReportsEveryCutOfABlock) {
  const PdPerPageList_t list{sc_entry, sc_entry};
  const Bytes_t whole = Encoded(list);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    SCOPED_TRACE(size);
    const std::size_t complete = size < sc_block.size() ? 0 : 1;
    Bytes_t cut(size, 0xAA);
    std::size_t stopAt = 9;
    EXPECT_FALSE(PdEncodeFromList(list, cut, &stopAt));
    EXPECT_EQ(stopAt, complete);
    const auto written = std::mismatch(cut.begin(), cut.end(), whole.begin()).first;
    EXPECT_LT(cut.end() - written, 4);
    EXPECT_EQ(std::count(written, cut.end(), 0), cut.end() - written);

    PdPerPageList_t decoded;
    EXPECT_FALSE(PdDecodeToList(Bytes_t(whole.begin(), whole.begin() + size), decoded));
    EXPECT_EQ(!decoded.empty() && decoded[0] == sc_entry, complete == 1);
  }
}

TEST(PerPageCodec, DecodesAnyBytesToAListThatSurvivesEncoding) {
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    Bytes_t bytes = Encoded(PdPerPageList_t(3, sc_entry));
    for (int hits = 0; hits < 6; ++hits)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    PdPerPageList_t list;
    PdDecodeToList(bytes, list);
    ASSERT_EQ(Decoded(Encoded(list)), list);
  }
}

TEST(FormCodec, SkipsRangesThatMakeNoSense) {
  PdFormList_t list;
  EXPECT_TRUE(
      PdDecodeToList(Bytes_t{0, 1, 0, 0, 0, 5, 0, 3, 0, 7, 0, 4, 0, 0, 0, 4, 0, 2, 0, 2}, list));
  EXPECT_EQ(list, (PdFormList_t{{5, {{2, 2}}}}));
  EXPECT_EQ(Encoded(list), (Bytes_t{0, 1, 0, 0, 0, 5, 0, 1, 0, 2, 0, 2}));
}

TEST(FormCodec, FailsWhenTheBlockEndsBeforeTheList) {
  PdFormList_t list;
  EXPECT_FALSE(PdDecodeToList(Bytes_t{0, 1, 0, 0}, list));
  EXPECT_EQ(list, PdFormList_t{{gc_noForm}});
  EXPECT_FALSE(PdDecodeToList(Bytes_t{0, 2, 0, 0, 0, 5, 0, 0}, list));
  EXPECT_EQ(list, PdFormList_t{{5}});
  EXPECT_FALSE(PdDecodeToList(Bytes_t{0, 1, 0, 0, 0, 5, 0, 2, 0, 1, 0, 1}, list));
  EXPECT_EQ(list, (PdFormList_t{{5, {{1, 1}}}}));

  Bytes_t block(DtPageSpecificForms::sc_size);
  std::size_t stopAt = 0;
  EXPECT_TRUE(PdEncodeFromList(PdFormList_t(171), block));
  EXPECT_FALSE(PdEncodeFromList(PdFormList_t(172), block, &stopAt));
  EXPECT_EQ(stopAt, 171u);
  EXPECT_EQ(PdGetCount(DtPageSpecificForms(block.data())), 172u);
}

TEST(FormCodec, RefusesABlockBeyondSixteenBits) {
  Bytes_t block(0x10000, 1);
  PdFormList_t list(1);
  EXPECT_FALSE(PdEncodeFromList(list, block));
  EXPECT_EQ(block, Bytes_t(block.size()));
  EXPECT_FALSE(PdDecodeToList(block, list));
  EXPECT_TRUE(list.empty());
}

TEST(ByteStream, AdvancesEvenWhenAValueDoesNotFit) {
  Bytes_t bytes(10, 'x');
  std::size_t position = 9;
  EXPECT_EQ(PdReadFromByteStream(bytes, position, std::uint16_t{77}), 77);
  EXPECT_EQ(position, 11u);

  position = 6;
  EXPECT_FALSE(PdWriteToByteStream("hello", bytes, position));
  EXPECT_EQ(position, 12u);
  EXPECT_EQ(bytes.back(), 'l');

  position = 6;
  EXPECT_EQ(PdReadFromByteStream(bytes, position, "unterminated"), "unterminated");
  EXPECT_EQ(position, 10u);
}

}  // namespace
