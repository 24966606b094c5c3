#include <random>

#include "core/record/setting_table.h"
#include "tests/core/constraints/per_page_cover_output_rules/entries.h"

namespace {

// The check is all that this setter does.
constexpr auto sc_check = PdPageSpecificRepeatMode_e::kOff;

const PdTrayData sc_plain{};
const PdTrayData sc_punched{.punch = EntryPunch::k2Holes};
const PdTrayData sc_stapled{.staple = EntryStaple::k1Staple};
const PdTrayData sc_tab{.printType = PrintType::kTab};

PdTrayData TabWith(const PdTabSubData& tabData, const std::vector<PdTrayData>& inserted = {}) {
  return {.printType = PrintType::kTab, .tabData = tabData, .subEntries = inserted};
}

TEST(PerPageCheck, FinishingGivesWayToTheJob) {
  const PdTrayData unpunched{.punch = EntryPunch::kNone};
  const PdTrayData threeHoles{.punch = EntryPunch::k3Holes};
  ExpectRuleCases({
      {.name = "Every punched sheet takes the job's holes",
       .given = {List({sc_punched, unpunched, sc_plain, TabWith({}, {sc_punched, unpunched})})},
       .set = {PdPunch_e::k3Holes},
       .then = {List({threeHoles, unpunched, sc_plain, TabWith({}, {threeHoles, unpunched})})}},
      {.name = "Sheets that leave face up are not punched",
       .given = {List({sc_punched, sc_stapled})},
       .set = {PdFaceUp_e::kTrue},
       .then = {List({sc_plain, sc_stapled})}},
      {.name = "A folded sheet is neither punched nor stapled",
       .given = {PdFold_e::kLetterFold, List({sc_punched, sc_stapled})},
       .set = {sc_check},
       .then = {List({sc_plain, sc_plain})}},
      {.name = "A Z-folded one can be, but not with two rows of holes",
       .given = {PdFold_e::kZFold,
                 List({sc_punched, {.punch = EntryPunch::kGBCDoubleStreampunch}})},
       .set = {sc_check},
       .then = {List({sc_punched, sc_plain})}},
      {.name = "The job's staples end a row of holes",
       .given = {PdStaple_e::k2StaplesWide, List({{.punch = EntryPunch::kGBCStreampunch}})},
       .set = {sc_check},
       .then = {List({sc_plain})}},
      {.name = "A ring binding is fed long edge first and has no other finishing",
       .given = {PdRingBinding_e::kTrue,
                 List({sc_punched, sc_stapled, {.feedDirection = PdFeedDir_e::kShortEdge}})},
       .set = {sc_check},
       .then = {List({sc_plain, sc_plain, {.feedDirection = PdFeedDir_e::kLongEdge}})}},
      {.name = "An early bin comes before the inserter, the punch and the stapler",
       .units = Units(PdMultiFolder_e::kFolder23Holes, PdStapler_e::kStapler),
       .given = {PdOutputBin_e::kRelayUnit3ASub,
                 List({Blank(Slot::kPITray1), sc_punched, sc_stapled})},
       .set = {sc_check},
       .then = {List({Blank(Slot::kAuto), sc_plain, sc_plain})}},
      {.name = "Writing what the entry held already still makes the job give way",
       .given = {PdStaple_e::k1Staple, PdSlit_e::kAll, List({sc_plain})},
       .set = {sc_check},
       .then = {PdSlit_e::kOff}},
  });
}

TEST(PerPageCheck, RunsAfterTheCoversOutputAndMediaThatBearOnEntries) {
  const auto expect = [](const std::vector<SettingValue>& changes, const PdTrayData& after) {
    for (const SettingValue& change : changes)
      ExpectRuleCases({{.name = PdGetSettingInfo(change.setting).name,
                        .given = {PdFold_e::kLetterFold, PdFaceUp_e::kTrue, List({sc_stapled})},
                        .set = {change},
                        .then = {List({after})}}});
  };
  expect({PdFrontCoverTray_e::kNone, PdPIFrontCoverTray_e::kNone, PdPIBackCoverTray_e::kNone,
          PdOutputBin_e::kAuto, PdThirdPartyFinisherMode_e::kFalse,
          PdThirdPartyFinisherMiddleMode_e::kFalse, PdMainPaperProfileIndex_e::kNone,
          PdMediaTypeAuto_e::kPlain, PdMediaWeightTray5_e::kNormal, PdMediaPrepunchedMBT_e::kFalse},
         sc_plain);
  expect({PdBackCoverTray_e::kNone, PdNTo1_e::kFalse, PdInputSlot_e::kTray1}, sc_stapled);
}

TEST(PerPageCheck, SheetsAndTraysGiveWayToTheJob) {
  const PdTrayData red = TabWith({.textColor = PdTPPSTabTextColor_e::kRed});
  ExpectRuleCases({
      {.name = "A booklet corrects its cover, and keeps the other entries for later",
       .given = {PdLayout_e::kBooklet, List({BlankInFront(Slot::kTray2, 3), sc_stapled})},
       .set = {sc_check},
       .then = {List({BlankInFront(Slot::kTray2), sc_stapled})}},
      {.name = "The sheet in front of imposed pages moves to the post inserter",
       .units = Units(PdMultiFolder_e::kFolder23Holes),
       .given = {PdLayout_e::k2in1, List({BlankInFront(Slot::kAuto)})},
       .set = {sc_check},
       .then = {List({BlankInFront(Slot::kPITray1)})}},
      {.name = "The tray of a perfect binding's cover feeds no entry",
       .given = {PdPerfectBindMode_e::kBlank, PdPerfectBindTray_e::kTray2,
                 List({Blank(Slot::kTray2), Blank(Slot::kTray3)})},
       .set = {sc_check},
       .then = {List({Blank(Slot::kAuto), Blank(Slot::kTray3)})}},
      {.name = "Colour validation names the first tray that will do",
       .given = {PdColorValidation_e::kTrue, PdMediaPrepunchedTray1_e::kTrue, List({sc_plain})},
       .set = {sc_check},
       .then = {List({{.inputSlot = Slot::kTray2}})}},
      {.name = "Envelopes turn printed pages into unfinished blank inserts",
       .given = {PdMediaTypeAuto_e::kEnvelope,
                 List({{.inputSlot = Slot::kTray1, .staple = EntryStaple::kNone}})},
       .set = {sc_check},
       .then = {List({Blank(Slot::kTray1)})}},
      {.name = "A grey job has black tab texts",
       .given = {PdColorMode_e::kGrayScale, List({red, TabWith({}, {red})})},
       .set = {sc_check},
       .then = {List({sc_tab, TabWith({}, {sc_tab})})}},
  });
}

TEST(PerPageCheck, EntriesWithoutAPlaceAreErased) {
  ExpectRuleCases({
      {.name = "A front cover takes the place of a sheet from the engine",
       .given = {PdFrontCoverTray_e::kTray1,
                 List({BlankInFront(Slot::kTray2), BlankInFront(Slot::kPITray1), sc_plain})},
       .set = {sc_check},
       .then = {List({BlankInFront(Slot::kPITray1), sc_plain})}},
      {.name = "So does the cover of a perfect binding from a feeder",
       .units = Units(PdBinder_e::kPerfectBinder),
       .given = {PdPerfectBindTray_e::kTray2, List({BlankInFront(Slot::kAuto)})},
       .set = {sc_check},
       .then = {List({})}},
      {.name = "Imposed pages have nothing in front without a post inserter",
       .units = Units(),
       .given = {PdLayout_e::k2in1, List({BlankInFront(Slot::kAuto)})},
       .set = {sc_check},
       .then = {List({})}},
      {.name = "Tabs are not repeated",
       .printer = ChaDePrinterData{},
       .given = {List({sc_tab, sc_plain})},
       .set = {PdPageSpecificRepeatMode_e::kOn},
       .then = {List({sc_plain})}},
      {.name = "Unless the printer can",
       .printer = ChaDePrinterData{.constraintsMode = PdConstraintsMode_e::kPdfRepeatedTabs},
       .given = {List({sc_tab})},
       .set = {PdPageSpecificRepeatMode_e::kOn}},
  });
}

TEST(PerPageCheck, TheListIsWrittenOnlyWhenARuleMayAndDoesFire) {
  const PdTrayData titled = TabWith({.tabText = "Index"});
  ExpectRuleCases({
      {.name = "A locked list stays",
       .given = {PdFaceUp_e::kTrue},
       .locked = {List({sc_punched})},
       .set = {sc_check}},
      {.name = "So does that of an uncollated job",
       .given = {PdFaceUp_e::kTrue, PdCollate_e::kGroup, List({sc_punched})},
       .set = {sc_check}},
      {.name = "A shifted tab image alone strips no text",
       .given = {PdTabImageShift_e::kTrue, List({titled})},
       .set = {sc_check}},
      {.name = "It does when another entry is corrected",
       .given = {PdTabImageShift_e::kTrue, PdFaceUp_e::kTrue, List({titled, sc_punched})},
       .set = {sc_check},
       .then = {List({sc_tab, sc_plain})}},
  });
}

TEST(PerPageCheck, OnlyThePrintersOwnListRulesOutAProfile) {
  const PdPaperProfiles_t profiles{{{.id = 1}}};
  const PdTrayData known{.paperProfileId = 1};
  const SettingValue list = List({known, OnPaper(PdPageSize_e::kA3, {.paperProfileId = 2})});
  ExpectRuleCases({
      {.name = "An unknown profile goes, and its size with it",
       .printer = ChaDePrinterData{.paperProfiles = &profiles},
       .given = {list},
       .set = {sc_check},
       .then = {List({known, sc_plain})}},
      {.name = "Printer data without a list say nothing",
       .printer = ChaDePrinterData{},
       .given = {list},
       .set = {sc_check}},
  });
}

TEST(PerPageCheck, TheTrialsOfPunchAndStapleDoNotStartEachOtherForEver) {
  ExpectRuleCases({
      {.name = "A3 cannot be fed by the edge that both work on",
       .given = {PdPageSize_e::kA3, PdStaple_e::k2StaplesWide, PdPunch_e::k2Holes,
                 List({sc_plain})},
       .set = {PdDuplex_e::kFalse},
       .then = {PdCutMarkDuplex_e::kBothSides,
                List({{.punch = EntryPunch::kNone, .staple = EntryStaple::kNone}})}},
  });
}

TEST(PerPageCheck, AListThatWouldOutgrowItsBlockIsKept) {
  const PdTrayData card{.printType = PrintType::kPrintSingleSided, .inputSlot = Slot::kTray5};
  ExpectRuleCases({
      {.name = "Entries get a size of their own that their tray can feed",
       .given = {PdPageSize_e::kA6, List(std::vector(400, card))},
       .set = {sc_check},
       .then = {List(std::vector(400, OnPaper(PdPageSize_e::kA4, card)))}},
      {.name = "In a full block there is no room for that",
       .given = {PdPageSize_e::kA6, List(std::vector(466, card))},
       .set = {sc_check}},
  });
}

TEST(PerPageCheck, NoEntryIsLostWhateverBytesTheBlockHolds) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    // Mostly zeros, so that texts and lists are short and the entries many.
    std::vector<std::uint8_t> block(DtPageSpecificTrays::sc_size);
    for (std::uint8_t& byte : block) byte = random() % 16 ? 0 : random() % (round % 2 ? 256 : 9);
    block[0] = 1;

    PdCoreData record = RecordWith({Value<DtPageSpecificTrays>(block.data())});
    const std::size_t count = PdGetPerPageEntries(record).size();
    for (const SettingValue& value : std::vector<SettingValue>{
             PdStaple_e::k2StaplesWide, PdPunch_e::k3Holes, PdPageSize_e::kA3, PdDuplex_e::kFalse})
      ConstrainedSet(record, value);
    EXPECT_EQ(PdGetPerPageEntries(record).size(), count) << "round " << round;
  }
}

}  // namespace
