#include "core/constraints/per_page_cover_output_rules/entry_checker.h"

#include "tests/core/constraints/per_page_cover_output_rules/entries.h"

namespace {

using enum PdPageSize_e;

constexpr auto sc_finishes = PdPPSFinishStapling_e::kOn;
constexpr auto sc_shortEdge = PdFeedDir_e::kShortEdge;

struct EntryCase {
  const char* name;
  std::optional<PdInstallableOptions> units{};
  ChaDePrinterData printer{};
  std::vector<SettingValue> job{};
  PdCheckPpsConstraints_e code;
  PdTrayData entry;
  std::optional<PdTrayData> then{};  // nothing when no rule may write to the entry
};

void ExpectEntryCases(const std::vector<EntryCase>& cases) {
  for (const EntryCase& test : cases) {
    PdCoreData record = RecordWith(test.job);
    PdConstrainedSetExParams context(record, nullptr, test.units ? &*test.units : nullptr,
                                     &test.printer);
    PdPerPageEntry_t entry = Entry(test.entry);
    EXPECT_EQ(PdCheckInnerPpsConstraints(PerPageJob(Change(context)), entry, test.code),
              test.then.has_value())
        << test.name;
    EXPECT_TRUE(entry.value == test.then.value_or(test.entry)) << test.name;
  }
}

TEST(EntryChecker, SheetTypeTrayAndCountAgreeWithTheFieldThatChanged) {
  ExpectEntryCases({
      {.name = "A consistent entry is left alone",
       .code = PdCheckPpsAll,
       .entry = Blank(Slot::kTray2, 3)},
      {.name = "A code without rules leaves a conflict",
       .code = PdCheckPpsCode9,
       .entry = {.multiInsertionCount = 5}},
      {.name = "Printed pages lose their count",
       .code = PdCheckPpsPrintType,
       .entry = {.multiInsertionCount = 5},
       .then = PdTrayData{}},
      {.name = "A count makes printed pages an insert",
       .code = PdCheckPpsMultipleInsertions,
       .entry = {.multiInsertionCount = 5},
       .then = Blank(Slot::kAuto, 5)},
      {.name = "An insert of no sheets is printed pages",
       .code = PdCheckPpsMultipleInsertions,
       .entry = Blank(Slot::kAuto, 0),
       .then = PdTrayData{}},
      {.name = "Too many sheets leave the bypass tray",
       .code = PdCheckPpsMultipleInsertions,
       .entry = Blank(Slot::kMBT, 251),
       .then = Blank(Slot::kAuto, 251)},
      {.name = "The bypass tray cuts the count",
       .code = PdCheckPpsInputSlot,
       .entry = Blank(Slot::kMBT, 300),
       .then = Blank(Slot::kMBT, 250)},
      {.name = "Printed pages leave the post inserter",
       .code = PdCheckPpsPrintType,
       .entry = {.inputSlot = Slot::kPITray2},
       .then = PdTrayData{}},
      {.name = "The post inserter makes printed pages an insert",
       .code = PdCheckPpsInputSlot,
       .entry = {.inputSlot = Slot::kPITray2},
       .then = Blank(Slot::kPITray2)},
      {.name = "A booklet's cover is one sheet from a named tray",
       .units = Units(PdPaperSources_e::kFeeder),
       .job = {PdLayout_e::kBooklet},
       .code = PdCheckPpsPrintType,
       .entry = BlankInFront(Slot::kAuto, 3),
       .then = BlankInFront(Slot::kTray1)},
      {.name = "A tray that the printer lacks is left to the printer",
       .units = Units(PdPaperSources_e::kFeeder),
       .code = PdCheckPpsInputSlot,
       .entry = {.inputSlot = Slot::kTray5},
       .then = PdTrayData{}},
      {.name = "Among envelopes a sheet comes from the post inserter",
       .units = Units(PdPostInserter_e::kCoverFeeder),
       .job = {PdMediaTypeAuto_e::kEnvelope},
       .code = PdCheckPpsPrintType,
       .entry = Blank(Slot::kAuto),
       .then = Blank(Slot::kPITray1)},
  });
}

TEST(EntryChecker, ASheetInFrontOfTheFirstPageHasNoPages) {
  PdCoreData record = RecordWith({});
  PdConstrainedSetExParams context(record, nullptr, nullptr, nullptr);
  const auto check = [&context](PdCheckPpsConstraints_e code) {
    PdPerPageEntry_t entry{BlankInFront(Slot::kAuto), {{3, 5}}};
    PdCheckInnerPpsConstraints(PerPageJob(Change(context)), entry, code);
    return entry;
  };
  EXPECT_TRUE(check(PdCheckPpsPrintType) == Entry(BlankInFront(Slot::kAuto)));
  EXPECT_TRUE(check(PdCheckPpsPageRanges) == Entry(Blank(Slot::kAuto)));
}

TEST(EntryChecker, TheSizeGivesWayUnlessItIsWhatChanged) {
  const PdTrayData cardInTray5 = OnPaper(kA6, {.inputSlot = Slot::kTray5});
  const PdTrayData stapledCard = OnPaper(kA6, {.staple = EntryStaple::k1Staple});
  ExpectEntryCases({
      {.name = "A new size leaves a tray that cannot feed it",
       .code = PdCheckPpsPaperSize,
       .entry = cardInTray5,
       .then = OnPaper(kA6)},
      {.name = "A new tray brings A4, which is the body's size",
       .code = PdCheckPpsInputSlot,
       .entry = cardInTray5,
       .then = PdTrayData{.inputSlot = Slot::kTray5}},
      {.name = "When both are new the tray stays, and an inch job gets Letter",
       .job = {kTabloid},
       .code = PdCheckPpsPaperSizeAndInputSlot,
       .entry = cardInTray5,
       .then = OnPaper(kLetter, {.inputSlot = Slot::kTray5})},
      {.name = "A staple frees the feed direction before it changes the size",
       .code = PdCheckPpsStaple,
       .entry = OnPaper(kA5, {.staple = EntryStaple::k1Staple, .feedDirection = sc_shortEdge}),
       .then = OnPaper(kA5, {.staple = EntryStaple::k1Staple})},
      {.name = "A card follows an unstapled body",
       .code = PdCheckPpsPaperSize,
       .entry = stapledCard,
       .then = OnPaper(kA6)},
      {.name = "A card opts out of a stapled body",
       .job = {PdStaple_e::k1Staple},
       .code = PdCheckPpsPaperSize,
       .entry = stapledCard,
       .then = OnPaper(kA6, {.staple = EntryStaple::kNone})},
      {.name = "Two staples at no stated distance take any size",
       .code = PdCheckPpsStaple,
       .entry = OnPaper(kA6, {.staple = EntryStaple::k2Staples})},
      {.name = "Under a Z-fold they do not",
       .units = Units(PdStapler_e::kStapler),
       .job = {PdFold_e::kZFold, PdStaple_e::k2Staples},
       .code = PdCheckPpsStaple,
       .entry = OnPaper(kB4),
       .then = PdTrayData{}},
      {.name = "Tab paper is printed on one side",
       .job = {PdDuplex_e::kTrue},
       .code = PdCheckPpsPaperSize,
       .entry = OnPaper(kQVA4Tab1),
       .then = OnPaper(kQVA4Tab1, {.printType = PrintType::kPrintSingleSided})},
      {.name = "A size that cannot pass the installed punch follows the body",
       .units = Units(PdMultiHolePunch_e::kZanthe),
       .code = PdCheckPpsPaperSize,
       .entry = OnPaper(kA6),
       .then = PdTrayData{}},
      {.name = "No entry is too small for the job's colour patches",
       .job = {PdColorValidation_e::kTrue},
       .code = PdCheckPpsAll,
       .entry = OnPaper(kA5),
       .then = PdTrayData{}},
  });
}

TEST(EntryChecker, PapersAndProfilesComeFromThePrinterLists) {
  const PdPageSizes_t papers{{.pageSize = kA4, .height = 296'000, .width = 209'000, .name{"Own"}}};
  const PdPaperProfiles_t profiles{{{.id = 1}, {.id = 2}, {.id = 3, .excluded = true}}};
  const PdTrayData tab = OnPaper(kQVA4Tab1, {.feedDirection = sc_shortEdge});
  const std::string byProfile(gc_paperProfileSizeCode);
  ExpectEntryCases({
      {.name = "Tab paper frees the feed direction",
       .job = {PdDuplex_e::kFalse},
       .code = PdCheckPpsPaperSize,
       .entry = tab,
       .then = OnPaper(kQVA4Tab1)},
      {.name = "The short edge makes tab paper the printer's plain paper",
       .printer = {.pageSizes = &papers},
       .code = PdCheckPpsFeedDir,
       .entry = tab,
       .then = PdTrayData{.pageSizeCode = "Own",
                          .pageSize = kA4,
                          .width = 209'000,
                          .height = 296'000,
                          .feedDirection = sc_shortEdge}},
      {.name = "A missing profile is the last that may be picked",
       .printer = {.paperProfiles = &profiles},
       .code = PdCheckPpsAll,
       .entry = {.pageSizeCode = byProfile},
       .then = PdTrayData{.pageSizeCode = byProfile, .paperProfileId = 2}},
      {.name = "Without profiles the entry follows the body",
       .code = PdCheckPpsAll,
       .entry = {.pageSizeCode = byProfile},
       .then = PdTrayData{}},
  });
}

TEST(EntryChecker, UnsuitableMediaCostTheProfileThenTheTrayThenTheFunction) {
  const PdMediaData envelope(PdMediaTypeAuto_e::kEnvelope);
  const PdTrayData stapled{.inputSlot = Slot::kTray1, .staple = EntryStaple::k1Staple};
  ExpectEntryCases({
      {.name = "The tray's own media replace the profile's",
       .job = {PdDuplex_e::kTrue},
       .code = PdCheckPpsInputSlot,
       .entry = {.inputSlot = Slot::kTray1, .paperProfileId = 7, .mediaData = envelope},
       .then = PdTrayData{.inputSlot = Slot::kTray1, .mediaData = envelope}},
      {.name = "A new staple leaves a tray of board",
       .job = {PdMediaWeightTray1_e::kThick10},
       .code = PdCheckPpsStaple,
       .entry = stapled,
       .then = PdTrayData{.staple = EntryStaple::k1Staple}},
      {.name = "A new staple stays even if no tray will do",
       .job = {PdMediaWeightTray1_e::kThick10, PdMediaWeightAuto_e::kThick10},
       .code = PdCheckPpsStaple,
       .entry = stapled},
      {.name = "A new tray of board ends the stapling",
       .job = {PdMediaWeightTray1_e::kThick10, PdStaple_e::k1Staple},
       .code = PdCheckPpsInputSlot,
       .entry = stapled,
       .then = PdTrayData{.inputSlot = Slot::kTray1, .staple = EntryStaple::kNone}},
      {.name = "A new tray of punched paper ends the punching",
       .units = Units(PdPaperSources_e::kFeeder, PdPunchUnit_e::kKit2Holes),
       .job = {PdMediaPrepunchedTray1_e::kTrue},
       .code = PdCheckPpsInputSlot,
       .entry = {.inputSlot = Slot::kTray1, .punch = EntryPunch::k2Holes},
       .then = PdTrayData{.inputSlot = Slot::kTray1}},
      {.name = "A new tray of envelopes prints one side",
       .job = {PdDuplex_e::kTrue, PdMediaTypeTray1_e::kEnvelope},
       .code = PdCheckPpsInputSlot,
       .entry = {.inputSlot = Slot::kTray1},
       .then = PdTrayData{.printType = PrintType::kPrintSingleSided, .inputSlot = Slot::kTray1}},
  });
}

TEST(EntryChecker, PunchAndStapleSuitTheUnitsAndEachOther) {
  const PdTrayData unstapledEnd{.staple = EntryStaple::kNone, .finishStapling = sc_finishes};
  ExpectEntryCases({
      {.name = "Three holes become the four that the kit has",
       .units = Units(PdPunchUnit_e::kKit24Holes),
       .code = PdCheckPpsPunch,
       .entry = {.punch = EntryPunch::k3Holes},
       .then = PdTrayData{.punch = EntryPunch::k4Holes}},
      {.name = "Without a punch, a stapler or a stapled set the entry follows the body",
       .units = Units(),
       .code = PdCheckPpsAll,
       .entry = {.punch = EntryPunch::k3Holes,
                 .staple = EntryStaple::k1Staple,
                 .finishStapling = sc_finishes},
       .then = PdTrayData{}},
      {.name = "A side binding says where a single staple is",
       .units = Units(PdStapler_e::kStapler),
       .code = PdCheckPpsStaple,
       .entry = {.staple = EntryStaple::k1StapleRight},
       .then = PdTrayData{.staple = EntryStaple::k1Staple}},
      {.name = "A top binding does not",
       .units = Units(PdStapler_e::kStapler),
       .job = {PdBinding_e::kTop},
       .code = PdCheckPpsStaple,
       .entry = {.staple = EntryStaple::k1Staple},
       .then = PdTrayData{.staple = EntryStaple::k1StapleLeft}},
      {.name = "New staples opt out of the body's row of holes",
       .job = {PdPunch_e::kGBCStreampunch},
       .code = PdCheckPpsStaple,
       .entry = {.staple = EntryStaple::k2Staples},
       .then = PdTrayData{.punch = EntryPunch::kNone, .staple = EntryStaple::k2Staples}},
      {.name = "Four new holes opt out of the body's staples between them",
       .units = Units(PdPunchUnit_e::kKit4Holes, PdStapler_e::kStapler),
       .job = {PdStaple_e::k2StaplesNarrow},
       .code = PdCheckPpsPunch,
       .entry = {.punch = EntryPunch::k4Holes},
       .then = PdTrayData{.punch = EntryPunch::k4Holes, .staple = EntryStaple::kNone}},
      {.name = "A tab that is punched twice is no tab",
       .code = PdCheckPpsPunch,
       .entry = {.printType = PrintType::kTab, .punch = EntryPunch::kGBCDoubleStreampunch},
       .then = PdTrayData{.punch = EntryPunch::kGBCDoubleStreampunch}},
      {.name = "The end of a stapled set is stapled",
       .job = {PdStaple_e::k1Staple},
       .code = PdCheckPpsFinishStapling,
       .entry = unstapledEnd,
       .then = PdTrayData{.finishStapling = sc_finishes}},
      {.name = "An unstapled entry ends no set",
       .job = {PdStaple_e::k1Staple},
       .code = PdCheckPpsStaple,
       .entry = unstapledEnd,
       .then = PdTrayData{.staple = EntryStaple::kNone}},
  });
}

}  // namespace
