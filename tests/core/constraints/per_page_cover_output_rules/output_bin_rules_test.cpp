#include <algorithm>

#include "tests/core/constraints/per_page_cover_output_rules/exclusion_case.h"

namespace {

using enum PdOutputBin_e;
using Bins = std::vector<PdOutputBin_e>;

Bins operator+(Bins bins, const Bins& more) {
  bins.insert(bins.end(), more.begin(), more.end());
  return bins;
}

const Bins sc_stackers{kStackerAuto, kStacker1Main, kStacker1Sub, kStacker2Main, kStacker2Sub};
const Bins sc_subBins{kStacker1Sub, kStacker2Sub, kMultiFoldSub,   kSaddleSub,
                      kStaplerSub,  kBinderSub,   kRelayUnit3ASub, kRelayUnit3BSub};
const Bins sc_withoutPile =
    sc_subBins + Bins{kStaplerMain, kThirdPartyFinisher, kThirdPartyFinisherMiddle};

// The Zanthe and the finisher stand behind the stacker, the stitcher and the second relay unit.
const PdInstallableOptions sc_longLine =
    Units(PdStacker_e::kStacker, PdSaddleStitcher_e::kStitcher1, PdMultiFolder_e::kFolder23Holes,
          PdMultiHolePunch_e::kFolder_Zanthe, PdStapler_e::kStapler,
          PdThirdPartyFinisher_e::kMiddle, PdRelayUnit_e::kRelay3_Relay3_Zanthe);

void ForEachBin(const std::function<void(PdOutputBin_e)>& visit) {
  for (std::uint8_t index = 0; index < gc_dfOutputBin.OptionCount(); ++index) {
    SCOPED_TRACE(gc_dfOutputBin.Option(index).name);
    visit(PdOutputBin_e{index});
  }
}

// These bins switch the options off, and no others do. What a bin would switch on, or do to the
// paper, is held still by locks.
void ExpectEndedBy(const Bins& bins, const std::vector<Excludable>& options,
                   const std::optional<PdInstallableOptions>& units = {}) {
  for (const Excludable& option : options)
    ForEachBin([&](PdOutputBin_e bin) {
      RuleCase test{.name = option.name.c_str(),
                    .units = units,
                    .given = {option.on},
                    .locked = {PdFold_e::kNone, PdThirdPartyFinisherMode_e::kFalse,
                               PdThirdPartyFinisherMiddleMode_e::kFalse, PdFaceUp_e::kFalse,
                               PdTargetPaperSize_e::kAuto, PdBinding_e::kLeft},
                    .set = {bin}};
      std::erase_if(test.locked,
                    [&](const SettingValue& held) { return held.setting == option.on.setting; });
      if (std::ranges::count(bins, bin)) test.then = {option.off};
      // The folder's bin changes any fold that it cannot take.
      if (bin != kMultiFoldSub || option.on.setting != PdSetting_e::kFold) ExpectRuleCases({test});
    });
}

// The change moves these bins to Auto, and no others.
void ExpectMovedToAuto(const Bins& bins, const RuleCase& common) {
  ForEachBin([&](PdOutputBin_e bin) {
    RuleCase test = common;
    test.given.push_back(bin);
    if (std::ranges::count(bins, bin)) test.then.push_back(kAuto);
    ExpectRuleCases({test});
  });
}

TEST(OutputBinRules, OnAnyLine) {
  using enum PdFold_e;
  ExpectEndedBy(sc_stackers + sc_subBins, {PdStaple_e::k1Staple, PdStaple_e::k2StaplesWide});
  ExpectEndedBy({kStaplerSub}, {PdStaple_e::k2Staples});
  ExpectEndedBy(sc_stackers + Bins{kRelayUnit3ASub}, {PdSlit_e::kAll, PdCrease_e::k1Piece});
  ExpectEndedBy({}, {PdPunch_e::k2Holes});
  ExpectEndedBy({kRelayUnit3ASub, kMultiFoldSub}, {PdPunch_e::kGBCStreampunch});
  ExpectEndedBy({kStacker1Main, kStacker1Sub, kStacker2Main, kStacker2Sub, kMultiFoldSub,
                 kSaddleSub, kStaplerMain, kStaplerSub, kBinderSub, kRelayUnit3ASub},
                {PdRingBinding_e::kTrue});

  const Bins unfolded{kStackerAuto, kStacker1Main, kStacker2Main, kRelayUnit3ASub};
  ExpectEndedBy(unfolded, {kZFold});
  ExpectEndedBy(unfolded + Bins{kBinderSub}, {kCenterFold});
  ExpectEndedBy(unfolded + sc_subBins + Bins{kStaplerMain}, {kLetterFold, kMultiLetterFold});

  ExpectEndedBy(sc_withoutPile, {PdPile_e::kTrue});
  ExpectEndedBy(sc_withoutPile + sc_stackers + Bins{kMultiFoldMain, kOpenStacker},
                {PdPerfectBindMode_e::kBlank});
  ExpectEndedBy(sc_subBins, {PdOffsetCopies_e::kTrue, PdOffsetPages_e::kTrue});
  ExpectEndedBy({kRelayUnit3ASub}, {PdPIFrontCoverTray_e::kPITray1, PdColorValidation_e::kTrue,
                                    PdAutoImageAdjustment_e::kPosition});
  ExpectEndedBy({kRelayUnit3ASub, kMultiFoldSub},
                {PdThirdPartyFinisherMode_e::kTrue, PdThirdPartyFinisherMiddleMode_e::kTrue});
}

TEST(OutputBinRules, ByWhereTheUnitsStand) {
  const Bins unfolded{kStackerAuto, kStacker1Main, kStacker2Main, kRelayUnit3ASub};
  const Bins beforeStapler =
      sc_stackers + Bins{kSaddleSub, kBinderSub, kRelayUnit3ASub, kRelayUnit3BSub};
  ExpectEndedBy(beforeStapler, {PdPunch_e::k2Holes}, Units(PdPunchUnit_e::kKit2Holes));
  ExpectEndedBy(beforeStapler, {PdPIFrontCoverTray_e::kPITray2, PdPIBackCoverTray_e::kPITray1},
                Units(PdPostInserter_e::kCoverFeeder));
  ExpectEndedBy(unfolded + Bins{kStaplerMain, kStaplerSub}, {PdFold_e::kCenterFold},
                Units(PdRingBinder_e::kFolder_RingBinder));
  ExpectEndedBy(
      {kStacker1Main, kStacker1Sub, kSaddleSub, kMultiFoldSub, kRelayUnit3ASub, kRelayUnit3BSub},
      {PdPunch_e::kGBCStreampunch, PdThirdPartyFinisherMiddleMode_e::kTrue}, sc_longLine);

  const auto foldersLast = Units(PdMultiFolder_e::kFolder23Holes, PdSaddleStitcher_e::kStitcher1,
                                 PdRelayUnit_e::kRelay2_Relay3_Relay3);
  ExpectEndedBy({kRelayUnit3ASub, kRelayUnit3BSub},
                {PdPunch_e::k2Holes, PdPIBackCoverTray_e::kPITray1}, foldersLast);
  ExpectEndedBy(unfolded + Bins{kBinderSub, kRelayUnit3BSub}, {PdFold_e::kCenterFold}, foldersLast);
  ExpectEndedBy(sc_stackers + Bins{kRelayUnit3ASub, kRelayUnit3BSub},
                {PdSlit_e::kAll, PdCrease_e::k1Piece}, foldersLast);
}

TEST(OutputBinRules, ABinAsksForWhatItNeeds) {
  ExpectRuleCases({
      {.name = "The folder's bin needs a small fold, which closes inward face up",
       .set = {kMultiFoldSub},
       .then = {PdFold_e::kLetterFold, PdFaceUp_e::kTrue}},
      {.name = "Any will do", .given = {PdFold_e::kGateFold}, .set = {kMultiFoldSub}},
      {.name = "A finisher's bin needs the finisher",
       .set = {kThirdPartyFinisher, kThirdPartyFinisherMiddle},
       .then = {PdThirdPartyFinisherMode_e::kTrue, PdThirdPartyFinisherMiddleMode_e::kTrue}},
      {.name = "The first relay unit takes one-sided sheets face up",
       .set = {kRelayUnit3ASub},
       .then = {PdFaceUp_e::kTrue}},
      {.name = "Two-sided ones either way", .given = {PdDuplex_e::kTrue}, .set = {kRelayUnit3ASub}},
      {.name = "A stacker takes no cards",
       .units = Units(PdStacker_e::kStacker),
       .given = {PdPageSize_e::kA6},
       .set = {kStacker1Main},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "Nor envelopes",
       .given = {PdMediaTypeAuto_e::kEnvelope},
       .set = {kStacker2Main},
       .then = {PdMediaTypeAuto_e::kNoSet}},
      {.name = "The bin gives way to a tray that is being chosen",
       .given = {PdMediaTypeTray2_e::kEnvelope},
       .locked = {PdInputSlot_e::kTray2},
       .set = {kMultiFoldMain},
       .then = {kAuto}},
  });
}

TEST(OutputBinRules, OtherOutputSettingsMoveTheBin) {
  ExpectMovedToAuto(sc_withoutPile, {.name = "Pile", .set = {PdPile_e::kTrue}});
  ExpectMovedToAuto(sc_subBins, {.name = "Offset copies", .set = {PdOffsetCopies_e::kTrue}});
  ExpectMovedToAuto(sc_subBins, {.name = "Offset pages",
                                 .given = {PdOffsetCopies_e::kTrue},
                                 .set = {PdOffsetPages_e::kTrue}});
  ExpectMovedToAuto({kMultiFoldSub, kRelayUnit3ASub},
                    {.name = "Finisher", .set = {PdThirdPartyFinisherMode_e::kTrue}});
  ExpectMovedToAuto({kThirdPartyFinisher},
                    {.name = "No finisher", .set = {PdThirdPartyFinisherMode_e::kFalse}});
  ExpectMovedToAuto({kThirdPartyFinisherMiddle},
                    {.name = "None midway", .set = {PdThirdPartyFinisherMiddleMode_e::kFalse}});
  ExpectMovedToAuto(
      {kStacker1Main, kStacker1Sub, kSaddleSub, kMultiFoldSub, kRelayUnit3ASub, kRelayUnit3BSub},
      {.name = "Midway", .units = sc_longLine, .set = {PdThirdPartyFinisherMiddleMode_e::kTrue}});
}

TEST(OutputBinRules, AFinisherReplacesThePrintersOwnFinishing) {
  const std::vector<Excludable> byEither{PdOffsetCopies_e::kTrue, PdPunch_e::k3Holes,
                                         PdFold_e::kGateFold, PdRotate180_e::kTrue};
  const std::vector<Excludable> byMiddle{PdStaple_e::k2Staples,
                                         PdStitch_e::k2Positions,
                                         PdPunch_e::kGBCStreampunch,
                                         PdFold_e::kMultiLetterFold,
                                         PdFaceUp_e::kTrue,
                                         PdNTo1_e::kTrue,
                                         PdTrim_e::kTrue,
                                         PdSquareFold_e::kTrue,
                                         PdSlit_e::kAll,
                                         PdCrease_e::k1Piece,
                                         PdPerfectBindMode_e::kBlank,
                                         PdPIFrontCoverTray_e::kPITray1,
                                         PdPIBackCoverTray_e::kPITray2};
  const RuleCase middle{.name = "Midway", .set = {PdThirdPartyFinisherMiddleMode_e::kTrue}};
  RuleCase last{.name = "Last", .set = {PdThirdPartyFinisherMode_e::kTrue}};
  ExpectExclusions(middle, byEither);
  ExpectExclusions(middle, byMiddle);
  ExpectExclusions(last, byEither, byMiddle);
  last.units = Units(PdPostInserter_e::kCoverFeeder);
  ExpectExclusions(last, {PdPIFrontCoverTray_e::kPITray1, PdPIBackCoverTray_e::kPITray2});
}

}  // namespace
