#include "core/constraints/fold_crease_trim_binding_rules/perfect_bind_cover.h"
#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdPerfectBindMode_e;
using enum PdPerfectBindTray_e;

constexpr auto sc_ringBound = PdRingBinding_e::kTrue;
constexpr auto sc_spineCrease = PdPerfectBindCrease_e::kSpine;
constexpr auto sc_noCrease = PdPerfectBindCrease_e::kNone;
constexpr auto Spine = Value<DtPerfectBindTrimSpine>;  // in 1/10000 mm

SettingValue CoverProfile(std::uint16_t index) {
  return static_cast<PdPerfectBindPaperProfileIndex_e>(index);
}

SettingValue CoverProfileType(PdMediaTypeAuto_e type) {
  return static_cast<PdPerfectBindPaperProfileMediaType_e>(type);
}

TEST(BindingRules, BoundSheetsLeaveFaceDownWhateverWasUndoneForThem) {
  for (const SettingValue& binding : {SettingValue(sc_ringBound), SettingValue(kBlank)}) {
    PdCoreData record = RecordWith({});
    ConstrainedSet(record, PdCrease_e::k2Pieces);
    ConstrainedSet(record, PdFold_e::kMultiCenterFold);
    ConstrainedSet(record, binding);
    EXPECT_EQ(DescribeDifferences(RecordWith({binding}), record), "");
  }
}

TEST(RingBindingRules, TheJobIsMadeToSuitTheBinder) {
  ExpectRuleCases({
      {.name = "Other finishing gives way",
       .given = {PdStaple_e::k2StaplesWide, PdPunch_e::k3Holes, PdFold_e::kZFold,
                 PdOutputBin_e::kBinderSub, PdOffsetCopies_e::kTrue},
       .set = {sc_ringBound},
       .then = {PdStaple_e::kNone, PdPunch_e::kNone, PdFold_e::kNone, PdOutputBin_e::kAuto,
                PdOffsetCopies_e::kFalse}},
      {.name = "A binder behind the folder takes inserted covers",
       .units = Units(PdRingBinder_e::kFolder_RingBinder),
       .given = {PdPIFrontCoverTray_e::kPITray1, PdOutputBin_e::kMultiFoldMain},
       .set = {sc_ringBound}},
      {.name = "One in front of it does not",
       .units = Units(PdRingBinder_e::kRingBinder_Folder),
       .given = {PdPIFrontCoverTray_e::kPITray1},
       .set = {sc_ringBound},
       .then = {PdPIFrontCoverTray_e::kNone}},
      {.name = "The rings go along the long edge",
       .given = {PdBinding_e::kTop},
       .set = {sc_ringBound},
       .then = {PdBinding_e::kLeft}},
      {.name = "Tab paper is bound with its usual sides out",
       .given = {PdPageSize_e::kQVA4Tab1},
       .set = {sc_ringBound}},
      {.name = "But not with the first sheet printed inside",
       .given = {PdPageSize_e::kQVA4Tab1, PdPrintedSideFirst_e::kInside},
       .set = {sc_ringBound},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "Prepunched paper from a given tray ends the binding",
       .given = {PdMediaPrepunchedTray2_e::kTrue},
       .locked = {PdInputSlot_e::kTray2},
       .set = {sc_ringBound},
       .then = {PdRingBinding_e::kFalse}},
      {.name = "Loose sheets have no outside to stamp",
       .given = {sc_ringBound, PdDatePrintOnOutside_e::kTrue},
       .set = {PdRingBinding_e::kFalse},
       .then = {PdDatePrintOnOutside_e::kFalse}},
      {.name = "A booklet has",
       .given = {PdLayout_e::kBooklet, PdDuplex_e::kTrue, PdDatePrintOnOutside_e::kTrue},
       .set = {PdRingBinding_e::kFalse}},
  });
}

TEST(PerfectBindRules, TheJobIsMadeToSuitTheBinder) {
  ExpectRuleCases({
      {.name = "Of other finishing only the Z-fold stays",
       .given = {PdStaple_e::k2Staples, PdPunch_e::k2Holes, PdFold_e::kZFold},
       .set = {k2In1},
       .then = {PdStaple_e::kNone, PdPunch_e::kNone}},
      {.name = "Even a given output bin gives way",
       .locked = {PdOutputBin_e::kStacker1Main},
       .set = {k3In1},
       .then = {PdOutputBin_e::kAuto}},
      {.name = "Legal is printed on Letter to be bound",
       .given = {PdPageSize_e::kLegal},
       .set = {kBlank},
       .then = {PdTargetPaperSize_e::kLetter}},
      {.name = "A tray of prepunched paper is left for the automatic tray",
       .given = {PdInputSlot_e::kTray3, PdMediaPrepunchedTray3_e::kTrue},
       .set = {k3In1},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "A printed cover is the only one, and comes from the engine",
       .given = {PdFrontCoverTray_e::kTray2, PdBackCoverTray_e::kMBT, PdPIBackCoverTray_e::kPITray1,
                 kPITray2},
       .set = {k1In1Port},
       .then = {PdFrontCoverTray_e::kNone, PdBackCoverTray_e::kNone, PdPIBackCoverTray_e::kNone,
                kTray1}},
      {.name = "A blank cover around another comes from the binder, whatever tray is given",
       .given = {PdFrontCoverTray_e::kTray2},
       .locked = {kTray3},
       .set = {kBlank},
       .then = {kPBTray}},
      {.name = "A blank cover from the engine ends the other",
       .given = {kBlank, kPBTray, PdBackCoverTray_e::kTray4},
       .set = {kTray2},
       .then = {PdBackCoverTray_e::kNone}},
  });
}

TEST(PerfectBindRules, TheCoversSettingsFollowEachOther) {
  ExpectRuleCases({
      {.name = "Without the binding nothing is left of its cover",
       .given = {k3In1, PdPerfectBindDuplex_e::kTrue, sc_spineCrease, PdPerfectBindSlit_e::kTrue},
       .locked = {Spine(150'000)},
       .set = {kNone},
       .then = {PdPerfectBindDuplex_e::kFalse, sc_noCrease, PdPerfectBindSlit_e::kFalse,
                Spine(100'000)}},
      {.name = "A two-sided cover is printed",
       .set = {PdPerfectBindDuplex_e::kTrue},
       .then = {k1In1Port}},
      {.name = "A spine's width needs a cover laid out for it",
       .given = {k1In1Land},
       .set = {Spine(150'000)},
       .then = {k2In1}},
      {.name = "Or a creased one", .given = {kBlank, sc_spineCrease}, .set = {Spine(150'000)}},
      {.name = "And goes with the crease",
       .given = {kBlank, sc_spineCrease, Spine(150'000)},
       .set = {sc_noCrease},
       .then = {Spine(100'000)}},
      {.name = "A slit cover brings the binding and leaves the binder's tray",
       .given = {PdFold_e::kZFold, kPBTray},
       .set = {PdPerfectBindSlit_e::kTrue},
       .then = {PdFold_e::kNone, kBlank, kTray1}},
      {.name = "The binder's tray feeds a blank cover as it is",
       .given = {k2In1, sc_spineCrease, PdPerfectBindSlit_e::kTrue},
       .set = {kPBTray},
       .then = {kBlank, sc_noCrease, PdPerfectBindSlit_e::kFalse}},
      {.name = "A profile gives the cover its size",
       .set = {CoverProfile(3)},
       .then = {PdPerfectBindPaperSize_e::kPaperProfile}},
      {.name = "A custom size ends the profile",
       .set = {CoverProfile(3), PdPerfectBindPaperSize_e::kCustomSize},
       .then = {CoverProfile(0)}},
  });
}

TEST(PerfectBindRules, TheCoverGetsAPaperThatTheBinderTakes) {
  ExpectRuleCases({
      {.name = "A profile of envelopes gives way to the tray's paper",
       .given = {CoverProfile(3), CoverProfileType(PdMediaTypeAuto_e::kEnvelope),
                 PdPerfectBindPaperSize_e::kPaperProfile},
       .set = {kBlank},
       .then = {CoverProfile(0), CoverProfileType(PdMediaTypeAuto_e::kNoSet),
                PdPerfectBindPaperSize_e::kCustomSize}},
      {.name = "A crease gives way to thin paper",
       .given = {kBlank, sc_spineCrease, PdMediaWeightTray2_e::kThin},
       .set = {kTray2},
       .then = {sc_noCrease}},
      {.name = "A new crease moves the cover to the first tray that suits it",
       .given = {kBlank, PdMediaWeightTray1_e::kThin, PdMediaWeightTray2_e::kThick7},
       .set = {sc_spineCrease},
       .then = {kTray3}},
      {.name = "A given tray is kept, and its paper cleared",
       .given = {kBlank, PdMediaPrepunchedPITray2_e::kTrue, PdMediaColorPITray2_e::kBlue},
       .set = {kPITray2},
       .then = {PdMediaPrepunchedPITray2_e::kFalse, PdMediaColorPITray2_e::kNoSet}},
      {.name = "If no installed tray suits a crease, the post inserter feeds the cover",
       .units = Units(PdMultiFolder_e::kFolder23Holes, PdBinder_e::kPerfectBinder),
       .given = {kBlank, kPBTray, PdMediaWeightTray1_e::kThin, PdMediaWeightTray2_e::kThin,
                 PdMediaWeightTray3_e::kThin},
       .set = {sc_spineCrease},
       .then = {kPITray1}},
      {.name = "No tray at all means the binder's own",
       .set = {PdPerfectBindTray_e::kNotSet},
       .then = {kPBTray}},
  });
}

TEST(PerfectBindRules, TheBestTrayIsThePreferredOneOrElseTheFirstUsable) {
  const PdInstallableOptions engineOnly = Units();
  PdCoreData record = RecordWith(
      {PdMediaTypeTray1_e::kEnvelope, PdMediaColorTray2_e::kNotSet, PdMediaWeightTray3_e::kThin});
  EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, kMBT, false), kMBT);
  EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, kPITray1, false), kTray3);
  EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, kTray3, true), kTray4);
  EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, &engineOnly, kTray4, true), kNotSet);
  record.Member<DtPerfectBindMode>().Set(kBlank);
  EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, &engineOnly, kTray4, true), kPBTray);
}

}  // namespace
