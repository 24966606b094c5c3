// The rules of the fold and of its direction.
#include "core/constraints/fold_crease_trim_binding_rules/fold_delivery.h"
#include "core/constraints/output_bins.h"
#include "core/constraints/rules.h"

namespace {

using enum PdFold_e;
using enum PdFoldDirection_e;

// Each kind of layout has a fold that finishes it, and that fold must leave the first page outside.
void SuitLayout(Change change) {
  change.While(kNone).SwitchOff<DtFoldDirection>();
  if (change.IsOn<DtFold>() && !change.Is(kCenterFold))
    change.Replace(PdLayout_e::kAdhBinding, PdLayout_e::kNone);
  change.While(kCenterFold, PdLayout_e::kAdhBinding).Ensure(kOutside);
  if (change.IsOn<DtFold>() && !change.IsAnyOf({kCenterFold, kMultiCenterFold}))
    change.Replace(PdLayout_e::kBooklet, PdLayout_e::kNone);
  change.While(kMultiCenterFold, PdLayout_e::kBooklet).Ensure(kOutside);
  if (HasTiledLayout(change)) change.While(kMultiLetterFold).Ensure(kOutside);
}

// A multi fold works on whole sets, and only it or the stapler can divide the output.
void SuitSets(Change change) {
  change.WhileAnyOf(gc_multiFolds).SwitchOff<DtCollate>();
  if (!change.IsAnyOf(gc_multiFolds) && !change.IsOn<DtStaple>())
    change.SwitchOff<DtDivideOutput>();
}

void ExcludeOtherFinishing(Change change) {
  change.While(HasClosingFold).SwitchOff<DtStaple, DtPunch>();

  // A Z-folded sheet takes one row of stream holes at most, and not from every punch.
  const Guarded zFolded = change.While(kZFold);
  if (HasStreamPunchThatRefusesZFold(change.Options()))
    zFolded.Replace(PdPunch_e::kGBCStreampunch, PdPunch_e::kNone);
  zFolded.Replace(PdPunch_e::kGBCDoubleStreampunch, PdPunch_e::kNone);

  change.While([](Change now) { return !now.Is(kMultiCenterFold); }).SwitchOff<DtTrim, DtStitch>();
  change.WhileOn<DtFold>().SwitchOff<DtRingBinding>();
}

void SuitDelivery(Change change) {
  if (HasClosingFold(change) && !change.Is(kCenterFold)) change.SwitchOff<DtOffsetCopies>();
  change.WhileAnyOf(gc_flatFolds).SwitchOff<DtNTo1>();
  if (change.Installed(PdStapler_e::kNone)) change.While(kZFold).SwitchOff<DtOffsetCopies>();
  if (HasMultiFolder(change.Options())) change.While(kLetterFold).SwitchOff<DtNTo1>();
  change.WhileAnyOf({kZigZag, kDoubleParallel, kGateFold}).SwitchOff<DtNTo1>();
  MatchDeliveryToFoldDirection(change);
  change.While(kZFold).SwitchOff<DtFaceUp>();
}

// Z-folded sheets can be bound in, though not into a cover that is creased or slit.
void SuitPerfectBinding(Change change) {
  change.While(HasClosingFold).SwitchOff<DtPerfectBindMode>();
  change.While(kZFold).SwitchOff<DtPerfectBindCrease, DtPerfectBindSlit>();
}

void ExcludeOutputBins(Change change) {
  using enum PdOutputBin_e;
  change.While(kNone).Replace(kMultiFoldSub, kAuto);
  change.WhileAnyOf(gc_flatFolds)
      .Replace({kStackerAuto, kStacker1Main, kStacker2Main, kMultiFoldSub, kRelayUnit3ASub}, kAuto);
  change.WhileAnyOf({kLetterFold, kZigZag, kDoubleParallel, kGateFold})
      .Replace({kStackerAuto, kStacker1Main, kStacker1Sub, kStacker2Main, kStacker2Sub, kSaddleSub,
                kStaplerMain, kStaplerSub, kRelayUnit3ASub, kRelayUnit3BSub},
               kAuto);
  change.WhileAnyOf(gc_multiFolds)
      .Replace(
          {kStackerAuto, kStacker1Main, kStacker1Sub, kStacker2Main, kStacker2Sub, kMultiFoldSub,
           kSaddleSub, kStaplerMain, kStaplerSub, kBinderSub, kRelayUnit3ASub, kRelayUnit3BSub},
          kAuto);
  if (!DoesBinderBinTakeClosedSheets(change))
    change.WhileAnyOf(gc_singleSheetClosingFolds).Replace(kBinderSub, kAuto);
}

// Of the folds only a multi fold takes creases, and a booklet's crease goes with its fold.
void ExcludeCreases(Change change) {
  using enum PdCrease_e;
  change.WhileAnyOf(gc_singleSheetFolds).SwitchOff<DtCrease>();
  if (IsDoubleSpineCreaseRuledOut(change)) change.While(kMultiCenterFold).Replace(k2Pieces, kOff);
  change.While(kMultiCenterFold).Replace({k3Pieces, k4Pieces}, kOff);
  change.While(kMultiLetterFold).Replace({k1Piece, k3Pieces, k4Pieces}, kOff);
  change.While(kNone, PdLayout_e::kBooklet).Replace(k1Piece, kOff);
}

void RepairPaperSize(Change change) {
  ResolvePaperSizeConstraint(change.While(kCenterFold), PscCenterFold);
  ResolvePaperSizeConstraint(change.While(kZFold), PscZFold);
  ResolvePaperSizeConstraint(change.While(kZigZag), PscZigZag);
  ResolvePaperSizeConstraint(change.While(kLetterFold), PscLetterFold);
  ResolvePaperSizeConstraint(change.While(kDoubleParallel), PscDoubleParallel);
  ResolvePaperSizeConstraint(change.While(kGateFold), PscGateFold);
  if (change.Is(kZFold))
    for (const PdStaple_e staple : gc_staples)
      ApplyPaperSizeConstraint<DtStaple>(change.While(kZFold, staple), PscZFoldStaple);
  ResolvePaperSizeConstraint(change.While(kMultiLetterFold), PscMultiLetterFold);
  ResolvePaperSizeConstraint(change.While(kMultiCenterFold), PscMultiCenterFold);
}

void RepairMedia(Change change) {
  const auto forFold = [change](PdFold_e fold, PdMediaDataConstraint_e kind) {
    ApplyMediaDataConstraint<DtFold>(change.While(fold), kind);
  };
  const auto forCrease = [change](PdFold_e fold, PdMediaDataConstraint_e kind) {
    if (change.IsOn<DtCrease>()) ApplyMediaDataConstraint<DtCrease>(change.While(fold), kind);
  };

  forFold(kCenterFold, MdcCenterFold);
  forCrease(kNone, MdcCrease);
  forFold(kLetterFold, MdcLetterFold);
  forFold(kZigZag, MdcZigZag);
  forFold(kDoubleParallel, MdcDoubleParallel);
  forFold(kGateFold, MdcGateFold);
  forFold(kZFold, MdcZFold);
  forCrease(kMultiLetterFold, MdcMultiLetterFoldCrease);
  forCrease(kMultiCenterFold, MdcMultiCenterFoldCrease);
  if (!change.IsOn<DtCrease>()) {
    forFold(kMultiLetterFold, MdcMultiLetterFold);
    forFold(kMultiCenterFold, MdcMultiCenterFold);
  }
  // This fold alone has a second try, on the media that the first one left.
  forFold(kDoubleParallel, MdcDoubleParallel);
}

}  // namespace

template <>
void ApplyRules<DtFold>(Change change) {
  using enum PdOutputBin_e;
  const Guarded folded = change.WhileOn<DtFold>();
  const Guarded singleSheet = change.WhileAnyOf(gc_singleSheetFolds);
  const Guarded flat = change.WhileAnyOf(gc_flatFolds);

  CheckCreaseNTo1FoldFaceUpConstraints(change);
  SuitLayout(change);
  folded.SwitchOff<DtPostcardFullBleed, DtSeparation>();
  SuitSets(change);
  ExcludeOtherFinishing(change);
  SuitDelivery(change);
  SuitPerfectBinding(change);
  ExcludeOutputBins(change);
  ExcludeCreases(change);
  if (change.Installed(PdRingBinder_e::kFolder_RingBinder))
    flat.Replace({kStaplerMain, kStaplerSub}, kAuto);
  ApplyBindingSideConstraint(change);

  change.While(kMultiLetterFold).Replace(PdSlit_e::kFirstOnly, PdSlit_e::kOff);
  MatchCreaseSideToFoldDirection(change);
  singleSheet.SwitchOff<DtSlit>();
  if (change.Installed<DtSaddleStitcher>())
    ExcludePostInserterCovers(change.WhileAnyOf(gc_multiFolds));
  singleSheet.SwitchOff<DtThirdPartyFinisherMode>();
  folded.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  ExcludePoster(folded);
  if (HasMultiFolderAndRelayUnit3bIsInFront(change.Options())) flat.Replace(kRelayUnit3BSub, kAuto);

  RepairPaperSize(change);
  RepairMedia(change);
  CheckPageSizeConstraints(change);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtFoldDirection>(Change change) {
  // The fold that finishes a layout cannot close inward.
  change.While(kInside, PdLayout_e::kBooklet).Replace(kMultiCenterFold, kNone);
  change.While(kInside, PdLayout_e::kAdhBinding).Replace(kCenterFold, kNone);
  if (HasTiledLayout(change)) change.While(kInside).Replace(kMultiLetterFold, kNone);

  MatchDeliveryToFoldDirection(change);
  MatchCreaseSideToFoldDirection(change);
  change.While(kInside).SwitchOff<DtStitch>();
}
