#include "core/constraints/predicates/installed_units.h"

#include <gtest/gtest.h>

#include "tests/support/core/choices.h"

namespace {

using Trays = std::vector<PdUniversalTray_e>;

TEST(InstalledUnits, ABarePrinterRulesOutWhatAnUnknownOneAllows) {
  const PdInstallableOptions bare;
  EXPECT_FALSE(PdIsStapleAllowed(&bare));
  EXPECT_FALSE(PdIsPunchAllowed(&bare));
  EXPECT_TRUE(PdIsStapleAllowed(nullptr));
  EXPECT_TRUE(PdIsPunchAllowed(nullptr));

  EXPECT_TRUE(IsConstrainedToInstallableOptions(PdPerfectBindTray_e::kTray1, bare));
  EXPECT_TRUE(IsConstrainedToInstallableOptions(PdPerfectBindTray_e::kPBTray, bare));
  EXPECT_TRUE(IsConstrainedToInstallableOptions(PdPIBackCoverTray_e::kPITray2, bare));
  EXPECT_FALSE(IsConstrainedToInstallableOptions(PdPIBackCoverTray_e::kNone, bare));
  EXPECT_FALSE(IsConstrainedToInstallableOptions(PdStaple_e::kNone, bare));
  EXPECT_FALSE(IsConstrainedToInstallableOptions(PdPunch_e::kNone, bare));
  EXPECT_FALSE(IsConstrainedToInstallableOptions(PdInputSlot_e::kNotSet, bare));
}

TEST(InstalledUnits, ListsTheTraysThatThePaperSupplyLacks) {
  using enum PdUniversalTray_e;
  using Sources = PdPaperSources_e;
  const std::pair<Sources, Trays> cases[] = {
      {Sources::kNone,
       {kTray1, kTray2, kTray3, kTray4, kTray5, kTray6, kTray7, kTray8, kTray9, kMBT}},
      {Sources::kFeeder, {kTray4, kTray5, kTray6, kTray7, kTray8, kTray9, kMBT}},
      {Sources::kScanFeeder_Feeder, {kTray7, kTray8, kTray9, kMBT}},
      {Sources::kFeeder_Feeder_Feeder, {kMBT}},
      {Sources::kScanFeeder_LargeTray, {kTray5, kTray6, kTray7, kTray8, kTray9, kMBT}},
      {Sources::kFeeder_Bypass, {kTray4, kTray5, kTray6, kTray7, kTray8, kTray9}},
      {Sources::kScanFeeder_Bypass_LargeTray, {kTray5, kTray6, kTray7, kTray8, kTray9}},
  };
  for (const auto& [sources, expected] : cases) {
    Trays missing;
    PdGetInstallableOptionsConstrainedInputSlots(Units(sources), missing);
    EXPECT_EQ(missing, expected);
  }
}

TEST(InstalledUnits, AHoleCountHasToSuitEveryPunch) {
  using enum PdPPSPunch_e;
  const std::pair<PdInstallableOptions, std::vector<PdPPSPunch_e>> cases[] = {
      {Units(PdPunchUnit_e::kKit4Holes, PdMultiHolePunch_e::kZanthe), {k2Holes, k3Holes}},
      {Units(PdPunchUnit_e::kKit23Holes, PdMultiHolePunch_e::kMultiPunch),
       {k4Holes, kGBCDoubleStreampunch}},
      {Units(PdMultiFolder_e::kFolder24Holes), {k3Holes, kGBCStreampunch, kGBCDoubleStreampunch}},
      {Units(PdPunchUnit_e::kKit2Holes, PdMultiFolder_e::kFolder23Holes),
       {k3Holes, k4Holes, kGBCStreampunch, kGBCDoubleStreampunch}},
      {Units(PdMultiHolePunch_e::kFolder_Zanthe), {k2Holes, k3Holes, k4Holes}},
  };
  for (const auto& [options, expected] : cases) {
    std::vector<PdPPSPunch_e> unavailable;
    PdGetInstallableOptionsConstrainedPunch(options, unavailable);
    EXPECT_EQ(unavailable, expected);
    EXPECT_TRUE(PdIsPunchAllowed(&options));
  }
}

TEST(InstalledUnits, SingleStaplesAlsoGoByTheBindingSide) {
  using enum PdPPSStaple_e;
  std::vector<PdPPSStaple_e> unavailable;
  PdGetInstallableOptionsConstrainedStaple(Units(PdStapler_e::kStapler),
                                           DefaultsWith(PdBinding_e::kRight), unavailable);
  EXPECT_EQ(unavailable, (std::vector{k2Staples, k1StapleLeft, k1StapleRight}));

  unavailable = {kNone};
  PdGetInstallableOptionsConstrainedStaple(Units(), DefaultsWith(PdBinding_e::kTop), unavailable);
  EXPECT_EQ(unavailable, (std::vector{kNone, k1Staple, k1StapleLeft, k1StapleRight, k2Staples,
                                      k2StaplesWide, k2StaplesNormal, k2StaplesNarrow, k1Staple}));
}

TEST(InstalledUnits, OnlyTheMultiFoldersInserterReachesTheBinder) {
  using enum GetFirstAvailablePostInserter_e;
  using enum PdUniversalTray_e;
  const auto feeder = Units(PdBinder_e::kPerfectBinder, PdPostInserter_e::kCoverFeeder);
  const auto folder = Units(PdBinder_e::kPerfectBinder, PdMultiFolder_e::kFolder23Holes);

  Trays unavailable{kMBT};
  EXPECT_EQ(PdGetFirstAvailablePostInserter(feeder, &unavailable, kAsCoverTray), kPITray1);
  EXPECT_EQ(PdGetFirstAvailablePostInserter(folder, &unavailable, kAsPerfectBindTray), kPITray1);
  EXPECT_EQ(PdGetFirstAvailablePostInserter(feeder, &unavailable, kAsPerfectBindTray), kNone);
  EXPECT_EQ(unavailable, (Trays{kMBT, kPITray1, kPITray2}));
  EXPECT_EQ(PdGetFirstAvailablePostInserter(Units(), nullptr, kAsCoverTray), kNone);
}

TEST(InstalledUnits, TellsWhereUnitsStandInTheLine) {
  const auto places = [](const PdInstallableOptions* options) {
    return std::vector<int>{HasZantheAndRelayUnit3bIsInFront(options),
                            HasExtFinisherMiddleAndRelayUnit3bInFront(options),
                            HasStacker1TrayInFrontOfZanthe(options),
                            HasSaddleStitcherInFrontOfZanthe(options),
                            HasSaddleStitcherAndRelayUnit3bIsInFront(options),
                            HasMultiFolderAndRelayUnit3bIsInFront(options)};
  };
  auto line = Units(PdStacker_e::kStacker, PdSaddleStitcher_e::kStitcher1, PdStapler_e::kStapler,
                    PdMultiFolder_e::kFolder23Holes, PdMultiHolePunch_e::kFolder_Zanthe,
                    PdThirdPartyFinisher_e::kMiddle, PdRelayUnit_e::kOptimizer_Relay3_Relay3);
  EXPECT_EQ(places(&line), (std::vector{1, 1, 1, 1, 0, 0}));
  line.Member<DtMultiHolePunch>().Set(PdMultiHolePunch_e::kZanthe_Folder);
  EXPECT_EQ(places(&line), (std::vector{1, 1, 0, 0, 0, 0}));
  line.Member<DtRelayUnit>().Set(PdRelayUnit_e::kRelay3_Zanthe_Relay3);
  EXPECT_EQ(places(&line), (std::vector{0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(places(nullptr), (std::vector{0, 0, 0, 0, 0, 0}));
}

}  // namespace
