#include "tests/core/constraints/per_page_cover_output_rules/entries.h"

namespace {

const PdTrayData sc_plain{};
const PdTrayData sc_tab{.printType = PrintType::kTab};
const PdTrayData sc_punched{.punch = EntryPunch::k2Holes};
const PdTrayData sc_stapled{.staple = EntryStaple::k1Staple};

TEST(PerPageRules, FinishingGivesWayToTheEntries) {
  ExpectRuleCases({
      {.name = "The job takes the holes of the last punched sheet",
       .given = {PdPunch_e::k4Holes},
       .set = {List(
           {sc_punched,
            {.printType = PrintType::kTab, .subEntries = {{.punch = EntryPunch::k3Holes}}}})},
       .then = {PdPunch_e::k3Holes}},
      {.name = "An unpunched job stays so, but leaves face down",
       .given = {PdFaceUp_e::kTrue},
       .set = {List({sc_punched})},
       .then = {PdFaceUp_e::kFalse}},
      {.name = "Staples end a fold",
       .given = {PdFold_e::kLetterFold},
       .set = {List({sc_stapled})},
       .then = {PdFold_e::kNone}},
      {.name = "But not a Z-fold", .given = {PdFold_e::kZFold}, .set = {List({sc_stapled})}},
      {.name = "Nor a locked one", .locked = {PdFold_e::kLetterFold}, .set = {List({sc_stapled})}},
      {.name = "Two staples end the job's row of holes",
       .given = {PdPunch_e::kGBCStreampunch},
       .set = {List({{.staple = EntryStaple::k2StaplesWide}})},
       .then = {PdPunch_e::kNone}},
      {.name = "A row of holes ends the job's two staples",
       .given = {PdStaple_e::k2StaplesWide},
       .set = {List({{.punch = EntryPunch::kGBCStreampunch}})},
       .then = {PdStaple_e::kNone}},
      {.name = "The end of a stapled set starts the stapler",
       .units = Units(PdStapler_e::kStapler),
       .set = {List({{.finishStapling = PdPPSFinishStapling_e::kOn}})},
       .then = {PdStaple_e::k2StaplesNormal}},
      {.name = "A short edge ends a ring binding",
       .given = {PdRingBinding_e::kTrue},
       .set = {List({{.feedDirection = PdFeedDir_e::kShortEdge}})},
       .then = {PdRingBinding_e::kFalse}},
      {.name = "Holes end a perfect binding",
       .given = {PdPerfectBindMode_e::kBlank},
       .set = {List({sc_punched})},
       .then = {PdPerfectBindMode_e::kNone}},
  });
}

TEST(PerPageRules, TheSheetsMustReachTheirUnitsBeforeTheBin) {
  ExpectRuleCases({
      {.name = "The punch kit stands behind the stacker",
       .units = Units(PdPunchUnit_e::kKit2Holes, PdStacker_e::kStacker),
       .given = {PdOutputBin_e::kStacker1Main},
       .set = {List({sc_punched})},
       .then = {PdOutputBin_e::kAuto}},
      {.name = "The multi folder's punch stands in front of it",
       .units = Units(PdPunchUnit_e::kKit2Holes, PdMultiFolder_e::kFolder23Holes),
       .given = {PdOutputBin_e::kStacker1Main},
       .set = {List({sc_punched})}},
      {.name = "The cover sheet feeder stands behind it",
       .units = Units(PdPostInserter_e::kCoverFeeder, PdStacker_e::kStacker),
       .given = {PdOutputBin_e::kStacker1Main},
       .set = {List({Blank(Slot::kPITray1)})},
       .then = {PdOutputBin_e::kAuto}},
      {.name = "Stapled sets go to the stapler's main bin",
       .given = {PdOutputBin_e::kStaplerSub},
       .set = {List({sc_stapled})},
       .then = {PdOutputBin_e::kAuto}},
  });
}

TEST(PerPageRules, LayoutCoversAndColourGiveWayToTheEntries) {
  ExpectRuleCases({
      {.name = "Any entry collates the job",
       .given = {PdCollate_e::kGroup},
       .set = {List({sc_plain})},
       .then = {PdCollate_e::kSort}},
      {.name = "A tab that the job has no room for moves nothing, and is still repeated",
       .given = {PdCollate_e::kGroup, PdPageSpecificRepeatMode_e::kOn},
       .set = {List({sc_tab})}},
      {.name = "An empty list is not repeated",
       .given = {PdPageSpecificRepeatMode_e::kOn},
       .set = {List({})},
       .then = {PdPageSpecificRepeatMode_e::kOff}},
      {.name = "A sheet in front replaces the cover from the same side of the engine",
       .given = {PdFrontCoverTray_e::kTray1, PdPIFrontCoverTray_e::kPITray1},
       .set = {List({BlankInFront(Slot::kPITray2)})},
       .then = {PdPIFrontCoverTray_e::kNone}},
      {.name = "A sheet from the engine in front of imposed pages ends even a locked layout",
       .locked = {PdLayout_e::k2in1},
       .set = {List({BlankInFront(Slot::kTray1)})},
       .then = {PdLayout_e::kNone}},
      {.name = "The binder's cover moves out of an entry's tray",
       .units = Units(PdBinder_e::kPerfectBinder, PdPaperSources_e::kFeeder),
       .given = {PdPerfectBindMode_e::kBlank, PdPerfectBindTray_e::kTray1},
       .set = {List({Blank(Slot::kTray1)})},
       .then = {PdPerfectBindTray_e::kTray2}},
      {.name = "A coloured tab text needs colour",
       .given = {PdColorMode_e::kGrayScale},
       .set = {List(
           {{.printType = PrintType::kTab, .tabData = {.textColor = PdTPPSTabTextColor_e::kRed}}})},
       .then = {PdColorMode_e::kAuto}},
      {.name = "A card is too small for the patches of the image adjustment",
       .given = {PdAutoImageAdjustment_e::kPosition},
       .set = {List({OnPaper(PdPageSize_e::kA6)})},
       .then = {PdAutoImageAdjustment_e::kOff}},
  });
}

TEST(ChapterRules, ChaptersNeedTwoSidesInReadingOrder) {
  constexpr auto chapters = PdChapterMode_e::kTrue;
  ExpectRuleCases({
      {.name = "Whatever would hide the start of a chapter ends",
       .given = {PdLayout_e::k2Repeat, PdDuplex_e::kFalse, PdFaceUp_e::kTrue, PdNTo1_e::kTrue},
       .set = {chapters},
       .then = {PdLayout_e::kNone, PdDuplex_e::kTrue, PdFaceUp_e::kFalse, PdNTo1_e::kFalse}},
      {.name = "A booklet can have chapters",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue},
       .set = {chapters}},
      {.name = "A poster cannot, where the printer makes posters",
       .printer = ChaDePrinterData{.constraintsMode = PdConstraintsMode_e::kPdfAnyPageSize},
       .given = {PdDuplex_e::kTrue, PdPosterPrint_e::kCentral},
       .set = {chapters},
       .then = {PdPosterPrint_e::kOff}},
      {.name = "Ending chapters moves nothing",
       .given = {chapters, PdDuplex_e::kFalse, PdFaceUp_e::kTrue},
       .set = {PdChapterMode_e::kFalse}},
  });
}

}  // namespace
