#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdPunch_e;

TEST(PunchRules, PunchingExcludesOtherFinishing) {
  for (const PdPunch_e punch : {k2Holes, k3Holes, k4Holes, kGBCStreampunch, kGBCDoubleStreampunch})
    ExpectRuleCases({
        {.name = "Books, folds and bindings go",
         .given = {PdPageSize_e::kA3, PdBinding_e::kTop, PdLayout_e::kAdhBinding, PdDuplex_e::kTrue,
                   PdFold_e::kMultiCenterFold, PdPerfectBindMode_e::kBlank},
         .locked = {PdTargetPaperSize_e::kA3, PdBinding_e::kTop},
         .set = {punch},
         .then = {PdLayout_e::kNone, PdFold_e::kNone, PdPerfectBindMode_e::kNone}},
        {.name = "The sheets leave face down and in order",
         .given = {PdBinding_e::kTop, PdFaceUp_e::kTrue, PdNTo1_e::kTrue,
                   PdThirdPartyFinisherMiddleMode_e::kTrue},
         .set = {punch},
         .then = {PdFaceUp_e::kFalse, PdNTo1_e::kFalse, PdThirdPartyFinisherMiddleMode_e::kFalse}},
        {.name = "Creases and slits go",
         .given = {PdPageSize_e::kA3, PdBinding_e::kTop, PdCrease_e::k1Piece, PdSlit_e::kAll},
         .set = {punch},
         .then = {PdCrease_e::kOff, PdSlit_e::kOff}},
    });
}

TEST(PunchRules, StaplesFoldsAndCoversDependOnThePunch) {
  const std::vector<SettingValue> finished{PdStaple_e::k1Staple, PdFold_e::kZFold,
                                           PdPIBackCoverTray_e::kPITray1};
  ExpectRuleCases({
      {.name = "Holes keep them", .given = finished, .set = {k3Holes}},
      {.name = "So does an unknown stream punch", .given = finished, .set = {kGBCStreampunch}},
      {.name = "The multi punch keeps none",
       .units = Units(PdMultiHolePunch_e::kMultiPunch),
       .given = finished,
       .set = {kGBCStreampunch},
       .then = {PdStaple_e::kNone, PdFold_e::kNone, PdPIBackCoverTray_e::kNone}},
      {.name = "A punch behind the folder takes no folded sheets",
       .units = Units(PdMultiHolePunch_e::kFolder_Zanthe),
       .given = finished,
       .set = {kGBCStreampunch},
       .then = {PdFold_e::kNone}},
      {.name = "One in front of it misses the inserted covers",
       .units = Units(PdMultiHolePunch_e::kZanthe_Folder),
       .given = finished,
       .set = {kGBCStreampunch},
       .then = {PdPIBackCoverTray_e::kNone}},
      {.name = "A double punch keeps neither staple nor fold",
       .given = {PdStaple_e::k1Staple, PdFold_e::kZFold, PdOrientation_e::kLand},
       .set = {kGBCDoubleStreampunch},
       .then = {PdStaple_e::kNone, PdFold_e::kNone}},
      {.name = "The kit's four holes move close staples apart",
       .units = Units(PdStapler_e::kStapler, PdPunchUnit_e::kKit4Holes),
       .given = {PdStaple_e::k2StaplesNarrow},
       .set = {k4Holes},
       .then = {PdStaple_e::k2StaplesWide}},
      {.name = "Holes end the finisher at the end of the line",
       .given = {PdThirdPartyFinisherMode_e::kTrue},
       .set = {k2Holes},
       .then = {PdThirdPartyFinisherMode_e::kFalse}},
      {.name = "A stream punch does not",
       .given = {PdThirdPartyFinisherMode_e::kTrue},
       .set = {kGBCStreampunch}},
  });
}

TEST(PunchRules, NoSheetLeavesBeforeItIsPunched) {
  using enum PdOutputBin_e;
  const auto kit = Units(PdPunchUnit_e::kKit2Holes);
  const auto folder = Units(PdMultiFolder_e::kFolder23Holes, PdRelayUnit_e::kRelay2_Relay3_Relay3);
  const auto zanthe =
      Units(PdMultiHolePunch_e::kFolder_Zanthe, PdMultiFolder_e::kFolder23Holes,
            PdStacker_e::kStacker, PdSaddleStitcher_e::kStitcher2, PdStapler_e::kStapler,
            PdThirdPartyFinisher_e::kMiddle, PdRelayUnit_e::kRelay3_Relay3_Zanthe);
  const struct {
    PdInstallableOptions units;
    PdPunch_e punch;
    std::vector<PdOutputBin_e> missed;
  } lines[] = {
      {Units(), k2Holes, {}},
      {kit,
       k2Holes,
       {kStackerAuto, kStacker1Main, kStacker1Sub, kStacker2Main, kStacker2Sub, kSaddleSub,
        kBinderSub, kRelayUnit3ASub, kRelayUnit3BSub}},
      {folder, k2Holes, {kRelayUnit3ASub, kRelayUnit3BSub}},
      {kit, kGBCStreampunch, {kMultiFoldSub, kRelayUnit3ASub}},
      {zanthe,
       kGBCStreampunch,
       {kStacker1Main, kStacker1Sub, kMultiFoldSub, kSaddleSub, kRelayUnit3ASub, kRelayUnit3BSub}},
      {zanthe,
       kGBCDoubleStreampunch,
       {kStacker1Main, kStacker1Sub, kMultiFoldSub, kSaddleSub, kRelayUnit3ASub, kRelayUnit3BSub}},
  };
  for (const auto& line : lines) {
    std::vector<PdOutputBin_e> missed;
    for (std::uint32_t index = 0; index < gc_dfOutputBin.OptionCount(); ++index) {
      const PdOutputBin_e bin{index};
      PdCoreData record = RecordWith({bin, PdBinding_e::kTop});
      ConstrainedSet(record, line.punch, nullptr, &line.units);
      if (record.Member<DtOutputBin>() != bin) missed.push_back(bin);
    }
    EXPECT_EQ(missed, line.missed) << "line " << &line - lines;
  }
}

TEST(PunchRules, ThePaperIsMadeToSuit) {
  const auto kit = Units(PdStapler_e::kStapler, PdPunchUnit_e::kKit24Holes);
  ExpectRuleCases({
      {.name = "The punched edge decides the feed direction",
       .given = {PdFeedDir_e::kShortEdge},
       .set = {k2Holes},
       .then = {PdFeedDir_e::kAuto}},
      {.name = "The double punch takes A4 by its short edge",
       .set = {kGBCDoubleStreampunch},
       .then = {PdBinding_e::kTop}},
      {.name = "Two holes fit A5", .units = kit, .given = {PdPageSize_e::kA5}, .set = {k2Holes}},
      {.name = "Four need a larger paper",
       .units = kit,
       .given = {PdPageSize_e::kA5},
       .set = {k4Holes},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "A staple gives way before the paper does",
       .units = kit,
       .given = {PdPageSize_e::kLetter, PdStaple_e::k1Staple},
       .set = {k4Holes},
       .then = {PdStaple_e::kNone}},
      {.name = "Paper with holes is no longer asked for",
       .units = kit,
       .given = {PdMediaPrepunchedAuto_e::kTrue},
       .set = {k2Holes},
       .then = {PdMediaPrepunchedAuto_e::kFalse}},
      {.name = "If that paper is being chosen, the punch goes",
       .units = kit,
       .locked = {PdMediaPrepunchedAuto_e::kTrue},
       .set = {k2Holes},
       .then = {kNone}},
  });
}

}  // namespace
