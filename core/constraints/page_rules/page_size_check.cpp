// The check of everything that depends on the final page size, and the rules of the feed direction.
#include <initializer_list>

#include "core/constraints/predicates/geometry.h"
#include "core/constraints/rules.h"
#include "core/paper/binding.h"
#include "core/paper/media.h"

namespace {

// Whether the conflict was settled by feeding the same sheet another way.
bool FeedAnotherWay(Change change, PdPaperSizeConstraint_e kind) {
  if (!change.Is(PdFeedDir_e::kAuto) && change.IsTouchable<DtFeedDir>() &&
      IsFeedDirAllowed(change, PdFeedDir_e::kAuto, kind)) {
    change.Set(PdFeedDir_e::kAuto);
    return true;
  }
  if (IsLikePaperDirection(change)) return false;

  const PdBinding_e otherSide = PdGetBestOtherBindingSide(change.Record());
  if (IsBindingAllowed(change, otherSide, kind)) {
    change.Set(otherSide);
    return true;
  }
  if (IsLikePageSize(change)) {
    const PdBinding_e usualSide = PdGetBindingDefault(change.Record());
    if (usualSide != PdBinding_e::kNotSet && !change.Is(usualSide) &&
        IsBindingAllowed(change, usualSide, kind))
      change.Set(usualSide);
  }
  return IsSizeAllowed(change, kind);
}

// A setting that cannot work with the sheet gives way to it. Only one that is being chosen just now
// moves the job to another paper.
template <PdChoice Choice>
void FromPaperSize(Change change, Choice trigger, PdPaperSizeConstraint_e kind,
                   PdBestSizeFlags_e candidates = PbsStandard) {
  if (!change.Is(trigger) || IsSizeAllowed(change, kind) || FeedAnotherWay(change, kind)) return;
  if (change.IsTouchable<PdSettingOf<Choice>>())
    change.Set(Choice{});
  else if (!IsLikePageSize(change))
    SetBestTargetSize(change, kind, candidates);
}

template <PdChoice Choice>
void FromPaperSize(Change change, std::initializer_list<Choice> triggers,
                   PdPaperSizeConstraint_e kind) {
  for (const Choice trigger : triggers) FromPaperSize(change, trigger, kind);
}

// The sheet path through this punch takes none of the smallest sizes, whatever the job.
void CheckZanthePath(Change change) {
  if (!HasZanthe(change.Options()) || !change.IsTouchable<DtTargetPaperSize>()) return;
  const PdTargetPaperSize_e size =
      PdPageSizeToTargetPaperSize(PdGetFinalPageSize(change.Record()).pageSize);
  if (IsConstrainedToInstallableOptions(size, *change.Options()))
    change.Set(PdTargetPaperSize_e::kA4);
}

void CheckImagePlacement(Change change) {
  const PdCoreData& record = change.Record();
  const PdConstraintsMode_e mode = GetConstraintsMode(change);

  CheckFullBleed(change);
  if (!change.Is(PdPrintPosition_e::kMiddle) && !change.IsOn<DtPostcardFullBleed>() &&
      !PdIsPrintPositionAllowed(record, PdGetFinalPageSize(record), mode))
    change.Ensure(PdPrintPosition_e::kMiddle);
  if (change.IsOn<DtPostcardFullBleed>() &&
      !PdIsPostcardFullBleedAllowed(record, PdGetFinalPageSize(record), change.Options(), mode))
    change.SwitchOff<DtPostcardFullBleed>();
}

void CheckTrays(Change change) {
  using enum PdInputSlot_e;
  FromPaperSize(change, kTray4, PscTray4);
  FromPaperSize(change, kTray5, PscTray5);
  FromPaperSize(change, kTray6, PscTray6);
  FromPaperSize(change, kTray7, PscTray7);
  FromPaperSize(change, kTray8, PscTray8);
  FromPaperSize(change, kTray9, PscTray9);
  FromPaperSize(change, kMBT, PscMBT);
}

void CheckFolds(Change change) {
  using enum PdFold_e;
  FromPaperSize(change, kCenterFold, PscCenterFold);
  FromPaperSize(change, kZFold, PscZFold);
  FromPaperSize(change, kZigZag, PscZigZag);
  FromPaperSize(change, kLetterFold, PscLetterFold);
  FromPaperSize(change, kDoubleParallel, PscDoubleParallel);
  FromPaperSize(change, kGateFold, PscGateFold);
  FromPaperSize(change, kMultiLetterFold, PscMultiLetterFold);
  FromPaperSize(change, kMultiCenterFold, PscMultiCenterFold);
}

void CheckSaddleFinishing(Change change) {
  FromPaperSize(change, PdStitch_e::k2Positions, PscStitch2Positions);
  if (change.Is(PdSlit_e::kOff))
    FromPaperSize(change, PdStitch_e::k4Positions, PscStitch4Positions);
  for (const PdSlit_e slit : {PdSlit_e::kAll, PdSlit_e::kFirstOnly})
    if (change.Is(slit)) FromPaperSize(change, PdStitch_e::k4Positions, PscStitch4PositionsSlit);
  FromPaperSize(change, PdSquareFold_e::kTrue, PscSquareFold);
  FromPaperSize(change, {PdSlit_e::kAll, PdSlit_e::kFirstOnly}, PscSlit);
  using enum PdCrease_e;
  FromPaperSize(change, {k1Piece, k2Pieces, k3Pieces, k4Pieces}, PscCrease);
  FromPaperSize(change, PdTrim_e::kTrue, PscTrim);
}

void CheckStaplesBesideHoles(Change change, PdPunch_e punch, PdPaperSizeConstraint_e singleKind,
                             PdPaperSizeConstraint_e doubleKind) {
  for (const PdStaple_e staple : gc_singleStaples)
    if (change.Is(punch)) FromPaperSize(change, staple, singleKind);
  for (const PdStaple_e staple : gc_doubleStaples)
    if (change.Is(punch)) FromPaperSize(change, staple, doubleKind);
}

void CheckPunching(Change change) {
  using enum PdPunch_e;
  FromPaperSize(change, k2Holes, PscPunch2Holes);
  FromPaperSize(change, k3Holes, PscPunch3Holes);
  FromPaperSize(change, k4Holes, PscPunch4Holes);
  CheckStaplesBesideHoles(change, k3Holes, PscStaple1Punch3Holes, PscStaple2Punch3Holes);
  CheckStaplesBesideHoles(change, k4Holes, PscStaple1Punch4Holes, PscStaple2Punch4Holes);
  FromPaperSize(change, kGBCStreampunch, PscStreampunch);
  FromPaperSize(change, kGBCDoubleStreampunch, PscDoubleStreampunch);
}

void CheckPerfectBinding(Change change) {
  using enum PdPerfectBindMode_e;
  FromPaperSize(change, {kBlank, k1In1Port, k1In1Land, k2In1, k3In1}, PscPerfectBind);
}

void CheckRingBinding(Change change) {
  constexpr auto ringBound = PdRingBinding_e::kTrue;
  if (change.Is(PdPrintedSideFirst_e::kInside))
    FromPaperSize(change, ringBound, PscRingBindFirstInside);
  if (change.Is(PdPrintedSideLast_e::kOutside))
    FromPaperSize(change, ringBound, PscRingBindLastOutside);
  if (change.Is(PdPrintedSideFirst_e::kOutside))
    FromPaperSize(change, ringBound, PscRingBindFirstOutside);
  if (change.Is(PdPrintedSideLast_e::kInside))
    FromPaperSize(change, ringBound, PscRingBindLastInside);
}

void CheckOutputBins(Change change) {
  using enum PdOutputBin_e;
  FromPaperSize(change, {kStacker1Main, kStacker2Main}, PscStackerMain);
  FromPaperSize(change, kMultiFoldSub, PscMultiFoldSub);
  FromPaperSize(change, kStaplerMain, PscStaplerMain);
}

// Envelopes come in no standard size.
void CheckEnvelopes(Change change) {
  using enum PdInputSlot_e;
  if (change.Is(kAuto)) FromPaperSize(change, PdMediaTypeAuto_e::kEnvelope, PscEnvelope, PbsCustom);
  for (const PdInputSlot_e slot :
       {kTray1, kTray2, kTray3, kTray4, kTray5, kTray6, kTray7, kTray8, kTray9, kMBT})
    if (change.Is(slot) && PdGetMediaData(PdConvertTray(slot), change.Record()).mediaType ==
                               PdMediaTypeAuto_e::kEnvelope)
      FromPaperSize(change, slot, PscEnvelope, PbsCustom);
}

}  // namespace

void CheckFullBleed(Change change) {
  const PdCoreData& record = change.Record();
  if (change.IsOn<DtFullBleed>() &&
      !PdIsFullBleedAllowed(record, PdGetFinalPageSize(record), GetConstraintsMode(change)))
    change.SwitchOff<DtFullBleed>();
}

void CheckPageSizeConstraints(Change change) {
  CheckZanthePath(change);
  CheckImagePlacement(change);
  CheckTrays(change);
  FromPaperSize(change, PdPostcardFullBleed_e::kTrue, PscPostcardFullBleed, PbsPostcard);
  for (const PdStaple_e staple : gc_sizeLimitedStaples) FromPaperSize(change, staple, PscStaple);
  CheckFolds(change);
  CheckSaddleFinishing(change);
  for (const PdStaple_e staple : gc_staples)
    if (change.Is(staple)) FromPaperSize(change, PdFold_e::kZFold, PscZFoldStaple);
  CheckPunching(change);
  FromPaperSize(change, PdOffsetCopies_e::kTrue, PscOffset);
  FromPaperSize(change, PdOffsetPages_e::kTrue, PscOffset);
  CheckPerfectBinding(change);
  FromPaperSize(change, {PdFeedDir_e::kLongEdge, PdFeedDir_e::kShortEdge}, PscFeedDir);
  FromPaperSize(change, PdDuplex_e::kTrue, PscDuplex);
  CheckRingBinding(change);
  CheckOutputBins(change);
  CheckEnvelopes(change);
  FromPaperSize(change, PdColorValidation_e::kTrue, PscColorValidation);
  FromPaperSize(change,
                {PdAutoImageAdjustment_e::kPositionGradation, PdAutoImageAdjustment_e::kPosition},
                PscAutoImageAdjustment);
}

template <>
void ApplyRules<DtFeedDir>(Change change) {
  // A profile with a size of its own is that size fed one way.
  if (HasTouchableSizedProfile(change) &&
      !change.Is(change.Record().Member<DtMainPaperProfileFeedDir>().As<PdFeedDir_e>()))
    ClearMainPaperProfile(change);

  TurnBindingToFeedDir(change);
  for (const PdFeedDir_e feedDir : {PdFeedDir_e::kLongEdge, PdFeedDir_e::kShortEdge}) {
    TurnBindingSide(change.While(feedDir), PscFeedDir);
    ChooseTargetSize(change.While(feedDir), PscFeedDir, PbsStandard);
  }
  CheckPageSizeConstraints(change);
}
