#include "tests/dialog/loaded_panel.h"
#include "tests/support/programs.h"

namespace {

using namespace std::literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::Pair;
using Text_e = platform::View::Text_e;

constexpr char sc_paperFeedKey[] = "com.apple.print.PrintSettings.PMPrimaryPaperFeed";

auto Holds(std::string key, std::string text) { return Contains(Pair(key, TestHost::Value(text))); }
auto Lacks(std::string key) { return Not(Contains(Key(key))); }

TEST(PlugIn, ExportsOnlyItsEntryPoint) {
  EXPECT_EQ(RunProgram({"nm", {"-D", "--defined-only", "-j", DIALOG_EXTENSION}}).output,
            "CreatePrintDialogPlugIn\n");
}

TEST_F(LoadedPanel, IsOfferedOnlyForItsTypeAndOurMakersQueues) {
  EXPECT_EQ(AskForPanels("BDB091F4-E57F-11D3-B5CC-0050E4603277").size(), 1);
  EXPECT_THAT(AskForPanels("bdb091f4-e57f-11d3-b5cc-0050e4603277"), IsEmpty());
  panel.reset();
  for (const auto maker : {"BRAVIK TELLUNA ", "bravik telluna", "BRAVIK"}) {
    host->ppd = TestHost::ExamplePpd("*Manufacturer: \""s + maker + '"');
    EXPECT_THAT(AskForPanels(), IsEmpty()) << maker;
  }
  host->ppd.reset();
  EXPECT_THAT(AskForPanels(), IsEmpty());
}

TEST_F(LoadedPanel, HasNoViewUntilTheModalPanelLoadsToo) {
  host->hasModalPanel = false;
  EXPECT_EQ(panel->panelView(), nullptr);
  panel->willShow();

  host->hasModalPanel = true;
  const platform::View* view = panel->panelView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(panel->panelView(), view);
  panel->willShow();
  EXPECT_EQ(host->texts[Text_e::kSettingsButton], "Settings");
  EXPECT_EQ(host->texts[Text_e::kVersion], "4.0.426");
}

TEST_F(LoadedPanel, ClaimsThePpdOptionsOfTheRecordAndNotThoseOfInstalledUnits) {
  const auto keys = panel->supportedPPDOptionKeys();
  EXPECT_THAT(keys, IsSupersetOf({"PageSize", "InputSlot", "ZRStaple", "Resolution"}));
  EXPECT_THAT(keys, Not(Contains("ZROpDefaultDuplex")));
}

TEST_F(LoadedPanel, RestoreWritesPiecesOverTheOldOnesUpToTheFirstGap) {
  for (int number = 1; number <= 150; ++number)
    host->settings["S_PCD" + std::to_string(10'000 + number).substr(1)] = "junk"s;
  host->settings.erase("S_PCD0147");
  host->settings["MAROV_PRIVATECOREDATA_VERSION"] = 1.0;

  EXPECT_TRUE(panel->restoreValuesAndReturnError());
  EXPECT_THAT(Stored(), IsRecord(defaults));
  EXPECT_EQ(Stored().Member<DtPageSizeName>().View(), "A4");
  EXPECT_EQ(std::get<std::string>(host->settings["S_PCD0143"]).size(), 255);
  EXPECT_EQ(std::get<std::string>(host->settings["S_PCD0144"]).size(), 239);
  EXPECT_THAT(host->settings,
              AllOf(Lacks("S_PCD0145"), Lacks("S_PCD0146"), Holds("S_PCD0148", "junk"),
                    Lacks("ZRStaple"), Lacks("MAROV_PRIVATECOREDATA_VERSION")));
}

TEST_F(LoadedPanel, RestoreTakesAStoredRecordAndRepairsIt) {
  Store(RecordWith(PdOutputMethod_e::kHold, PdStaple_e{200}));
  // A piece that is no text is passed over.
  host->settings["S_PCD0145"] = host->settings["S_PCD0144"];
  host->settings["S_PCD0144"] = true;
  EXPECT_TRUE(panel->restoreValuesAndReturnError());
  EXPECT_THAT(Stored(), IsRecord(RecordWith(PdOutputMethod_e::kHold)));
}

TEST_F(LoadedPanel, RestoreFallsBackToTheDefaults) {
  PdCoreData foreign = RecordWith(PdOutputMethod_e::kHold);
  foreign.SetVersion(foreign.Version() + 1);
  const std::function<void()> damages[]{[&] { Store(foreign); },
                                        [&] { host->settings.erase("S_PCD0070"); },
                                        [&] { host->settings["S_PCD0070"] = 7.0; }};
  for (const auto& damage : damages) {
    Store(RecordWith(PdOutputMethod_e::kHold));
    panel->restoreValuesAndReturnError();
    damage();
    EXPECT_TRUE(panel->restoreValuesAndReturnError());
    EXPECT_THAT(Stored(), IsRecord(defaults));
  }
}

TEST_F(LoadedPanel, EveryWriteTakesPaperOrientationAndCopiesFromTheDialog) {
  host->format = {{842, 1191, "A3", "A3"}, platform::PageOrientation_e::kLandscape};
  const std::function<void()> writes[]{
      [&] { panel->restoreValuesAndReturnError(); }, [&] { panel->saveValuesAndReturnError(); },
      [&] { panel->summaryInfo(); }, [&] { ReceiveFromProgram(defaults); }};
  for (const auto& write : writes) {
    host->settings.clear();
    host->copies = host->copies.value_or(1) + 1;
    write();
    const PdCoreData stored = Stored();
    EXPECT_EQ(stored.Member<DtNumCopies>().Val(), host->copies);
    EXPECT_EQ(stored.Member<DtPageSize>().Enum(), PdPageSize_e::kA3);
    EXPECT_EQ(stored.Member<DtOrientation>().Enum(), PdOrientation_e::kLand);
  }
}

TEST_F(LoadedPanel, TheDialogsTrayWinsOnRestoreAndSummaryAndTheRecordsOtherwise) {
  const auto trayAfter = [&](const char* dialogTray, const std::function<void()>& write) {
    host->SetValue("InputSlot", dialogTray);
    write();
    return gc_dfInputSlot.Option(Stored().Member<DtInputSlot>().Val()).name + " "s +
           std::get<std::string>(host->settings["InputSlot"]);
  };
  EXPECT_EQ(trayAfter("Tray2", [&] { panel->restoreValuesAndReturnError(); }), "Tray2 Tray2");
  EXPECT_EQ(trayAfter("Tray3", [&] { panel->saveValuesAndReturnError(); }), "Tray2 Tray2");
  EXPECT_EQ(trayAfter("Tray3", [&] { panel->summaryInfo(); }), "Tray3 Tray3");
  EXPECT_EQ(trayAfter("Attic", [&] { panel->summaryInfo(); }), "Tray3 Tray3");
  EXPECT_EQ(trayAfter("Tray4", [&] { ReceiveFromProgram(RecordWith(PdInputSlot_e::kMBT)); }),
            "MBT MBT");
}

TEST_F(LoadedPanel, ATrayAndTheAutomaticSlotHaveDifferentKeys) {
  host->settings = {{"AP_D_InputSlot", ""s}, {sc_paperFeedKey, 3.0}};
  ReceiveFromProgram(RecordWith(PdInputSlot_e::kTray1));
  panel->saveValuesAndReturnError();
  EXPECT_THAT(host->settings, AllOf(Holds("InputSlot", "Tray1"), Lacks("AP_D_InputSlot"),
                                    Contains(Key(sc_paperFeedKey))));
  EXPECT_TRUE(host->ppd->IsMarked("InputSlot", "Tray1"));

  ReceiveFromProgram(defaults);
  EXPECT_THAT(host->settings,
              AllOf(Lacks("InputSlot"), Holds("AP_D_InputSlot", ""), Lacks(sc_paperFeedKey)));
}

TEST_F(LoadedPanel, SaveStoresAndMarksEveryChoiceAndDropsThoseThatNoLongerHold) {
  host->SetValue("PageSize", "the dialog's");
  host->ppd->MarkOption("ZROpDefaultDuplex", "Off");
  ReceiveFromProgram(RecordWith(PdOutputMethod_e::kHold, PdBinding_e::kTop));
  EXPECT_TRUE(panel->saveValuesAndReturnError());
  EXPECT_THAT(host->settings, AllOf(Holds("ZROutputMethod", "Hold"), Holds("ZRStaple", "None"),
                                    Holds("ZRBinding", "TopBinding")));
  EXPECT_TRUE(host->ppd->IsMarked("ZRBinding", "TopBinding"));
  EXPECT_TRUE(host->ppd->IsMarked("ZROpDefaultDuplex", "On"));

  ReceiveFromProgram(RecordWith(PdOutputMethod_e::kSecure));
  EXPECT_TRUE(panel->saveValuesAndReturnError());
  EXPECT_THAT(host->settings, AllOf(Lacks("ZROutputMethod"), Holds("PageSize", "the dialog's")));
}

TEST_F(LoadedPanel, SaveFailsWhenAPieceCannotBeStored) {
  host->refusedKey = "S_PCD0077";
  EXPECT_FALSE(panel->saveValuesAndReturnError());
  EXPECT_TRUE(panel->restoreValuesAndReturnError());
  host->refusedKey = "ZRStaple";
  EXPECT_TRUE(panel->saveValuesAndReturnError());
}

TEST_F(LoadedPanel, TheSummaryOpensWithPaperOrientationAndTray) {
  host->format.orientation = platform::PageOrientation_e::kReverseLandscape;
  host->SetValue("InputSlot", "MBT");
  auto summary = panel->summaryInfo();
  ASSERT_GT(summary->count(), 30);
  EXPECT_THAT(summary->keyEnumerator().first(4),
              ElementsAre("Original Size", "Original Orientation", "Paper Tray", "Imposition"));
  EXPECT_EQ(summary->objectForKey("Original Size"), "A4 sheet");
  EXPECT_EQ(summary->objectForKey("Original Orientation"), "Landscape");
  EXPECT_EQ(summary->objectForKey("Paper Tray"), "Bypass Tray");
  EXPECT_EQ(summary->objectForKey("Staple"), "Off");

  host->format.paper.name.reset();
  EXPECT_EQ(panel->summaryInfo()->objectForKey("Original Size"), std::nullopt);
}

}  // namespace
