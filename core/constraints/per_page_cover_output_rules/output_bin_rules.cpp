// The rules of the output bin, of piling and of the third-party finishers. A bin rules out the work
// of every unit that stands behind it in the line.
//
// No rule moves a locked bin anywhere but to Auto, so the steps for different bins are independent
// of each other.
#include "core/constraints/output_bins.h"
#include "core/constraints/rules.h"

namespace {

using enum PdOutputBin_e;

constexpr std::array sc_stackerBins{kStackerAuto, kStacker1Main, kStacker1Sub, kStacker2Main,
                                    kStacker2Sub};
constexpr std::array sc_stackerMainBins{kStacker1Main, kStacker2Main};
constexpr std::array sc_firstStackerBins{kStacker1Main, kStacker1Sub};
constexpr std::array sc_finisherBins{kThirdPartyFinisher, kThirdPartyFinisherMiddle};

// The bins that the sheets reach before the stapler with its punch kit and cover feeder.
bool IsBinInFrontOfStapler(Change change) {
  return change.IsAnyOf(sc_stackerBins) ||
         change.IsAnyOf({kSaddleSub, kBinderSub, kRelayUnit3ASub, kRelayUnit3BSub});
}

// Only the stapler's own sub bin refuses a pair of staples at no stated distance.
void ExcludeStaples(Change change) {
  change.While([](Change now) { return now.IsAnyOf(sc_stackerBins) || now.IsAnyOf(gc_subBins); })
      .Replace(gc_sizeLimitedStaples, PdStaple_e::kNone);
  change.While(kStaplerSub).SwitchOff<DtStaple>();
}

void ExcludePunches(Change change) {
  const PdInstallableOptions* options = change.Options();
  constexpr PdPunch_e none = PdPunch_e::kNone;
  if (HasMultiFolder(options)) change.While(kRelayUnit3ASub).Replace(gc_holePunches, none);
  if (HasPunchKit(options)) change.While(IsBinInFrontOfStapler).Replace(gc_holePunches, none);
  if (HasSaddleStitcherInFrontOfZanthe(options))
    change.While(kSaddleSub).Replace(gc_streamPunches, none);
  if (HasStacker1TrayInFrontOfZanthe(options))
    change.WhileAnyOf(sc_firstStackerBins).Replace(gc_streamPunches, none);
  change.WhileAnyOf({kRelayUnit3ASub, kMultiFoldSub}).Replace(gc_streamPunches, none);
}

void MatchFoldToBin(Change change) {
  using enum PdFold_e;
  change.WhileAnyOf({kStackerAuto, kStacker1Main, kStacker2Main, kRelayUnit3ASub})
      .SwitchOff<DtFold>();
  change
      .WhileAnyOf(
          {kStacker1Sub, kStacker2Sub, kSaddleSub, kStaplerMain, kStaplerSub, kRelayUnit3BSub})
      .Replace(
          {kLetterFold, kZigZag, kDoubleParallel, kGateFold, kMultiLetterFold, kMultiCenterFold},
          kNone);

  // This bin takes nothing but the folder's small folds.
  change.While(kMultiFoldSub)
      .Replace({kNone, kCenterFold, kZFold, kMultiLetterFold, kMultiCenterFold}, kLetterFold);

  const Guarded binderBin = change.While(kBinderSub);
  binderBin.Replace(gc_multiFolds, kNone);
  if (!DoesBinderBinTakeClosedSheets(change)) binderBin.Replace(gc_singleSheetClosingFolds, kNone);
}

void MatchFinishersToBin(Change change) {
  change.WhileAnyOf(sc_finisherBins).SwitchOff<DtPile>();
  change.While(kThirdPartyFinisher).Ensure(PdThirdPartyFinisherMode_e::kTrue);
  change.While(kThirdPartyFinisherMiddle).Ensure(PdThirdPartyFinisherMiddleMode_e::kTrue);
  change.While(kRelayUnit3ASub)
      .SwitchOff<DtThirdPartyFinisherMode, DtThirdPartyFinisherMiddleMode>();

  // On these lines a bin in front of the Zanthe is in front of the middle finisher too.
  if (HasSaddleStitcherInFrontOfZanthe(change.Options()))
    change.While(kSaddleSub).SwitchOff<DtThirdPartyFinisherMiddleMode>();
  if (HasStacker1TrayInFrontOfZanthe(change.Options()))
    change.WhileAnyOf(sc_firstStackerBins).SwitchOff<DtThirdPartyFinisherMiddleMode>();
}

void ExcludeWhatFollowsSecondRelayUnit(Change change) {
  const PdInstallableOptions* options = change.Options();
  const Guarded relayBin = change.While(kRelayUnit3BSub);
  if (HasZantheAndRelayUnit3bIsInFront(options))
    relayBin.Replace(gc_streamPunches, PdPunch_e::kNone);
  if (HasExtFinisherMiddleAndRelayUnit3bInFront(options))
    relayBin.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  if (HasMultiFolderAndRelayUnit3bIsInFront(options)) {
    relayBin.Replace(gc_holePunches, PdPunch_e::kNone);
    relayBin.Replace(gc_flatFolds, PdFold_e::kNone);
    relayBin.SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray>();
  }
  if (HasSaddleStitcherAndRelayUnit3bIsInFront(options)) relayBin.SwitchOff<DtSlit, DtCrease>();
}

// Sheets leave by this bin before they are measured or turned over.
void ExcludeWhatFollowsFirstRelayUnit(Change change) {
  change.While(kRelayUnit3ASub).SwitchOff<DtColorValidation, DtAutoImageAdjustment>();
  change.While(kRelayUnit3ASub, PdDuplex_e::kFalse).Ensure(PdFaceUp_e::kTrue);
}

void FindPaperForBin(Change change) {
  const Guarded stacked = change.WhileAnyOf(sc_stackerMainBins);
  ResolvePaperSizeConstraint(stacked, PscStackerMain);
  ResolvePaperSizeConstraint(change.While(kMultiFoldSub), PscMultiFoldSub);
  ApplyMediaDataConstraint<DtOutputBin>(stacked, MdcStackerMain);
  ApplyMediaDataConstraint<DtOutputBin>(change.While(kMultiFoldMain), MdcMultiFoldMain);
  ApplyMediaDataConstraint<DtOutputBin>(change.While(kMultiFoldSub), MdcMultiFoldSub);
}

// A finisher's own bin goes when the finisher does. A finisher takes no rotated pages, and sheets
// that leave by the folder's or the first relay unit's sub bin never reach it.
template <class Mode>
void MatchDeliveryToFinisher(Change change, PdOutputBin_e ownBin) {
  if (!change.IsOn<Mode>()) change.Replace(ownBin, kAuto);
  const Guarded finished = change.WhileOn<Mode>();
  finished.Replace({kMultiFoldSub, kRelayUnit3ASub}, kAuto);
  finished.SwitchOff<DtRotate180>();
}

}  // namespace

template <>
void ApplyRules<DtOutputBin>(Change change) {
  ExcludeStaples(change);
  change.While(kMultiFoldSub).SwitchOff<DtThirdPartyFinisherMiddleMode, DtThirdPartyFinisherMode>();
  if (change.Installed(PdRingBinder_e::kFolder_RingBinder))
    change.WhileAnyOf({kStaplerMain, kStaplerSub}).Replace(gc_flatFolds, PdFold_e::kNone);
  change.WhileAnyOf(gc_binsClosedToCreaseAndSlit).SwitchOff<DtSlit, DtCrease>();
  ExcludePunches(change);
  change.WhileAnyOf(gc_binsClosedToRingBinding).SwitchOff<DtRingBinding>();
  MatchFoldToBin(change);

  if (change.IsAnyOf(gc_subBins) || change.Is(kStaplerMain)) change.SwitchOff<DtPile>();
  change.WhileOn<DtOutputBin>().SwitchOff<DtPerfectBindMode>();
  change.WhileAnyOf(gc_subBins).SwitchOff<DtOffsetPages, DtOffsetCopies>();
  ExcludePostInserterCovers(change.While(IsBinInFrontOfStapler));
  change.While(kRelayUnit3ASub).SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray>();
  MatchFinishersToBin(change);
  ExcludeWhatFollowsSecondRelayUnit(change);
  ExcludeWhatFollowsFirstRelayUnit(change);

  FindPaperForBin(change);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtPile>(Change change) {
  const Guarded piled = change.WhileOn<DtPile>();
  piled.Replace(gc_subBins, kAuto);
  piled.Replace(kStaplerMain, kAuto);
  piled.Replace(sc_finisherBins, kAuto);
}

// The finisher in the middle of the line takes loose, flat sheets, face down and in page order.
template <>
void ApplyRules<DtThirdPartyFinisherMiddleMode>(Change change) {
  const Guarded finished = change.WhileOn<DtThirdPartyFinisherMiddleMode>();
  finished.SwitchOff<DtOffsetCopies, DtStaple, DtStitch, DtPunch, DtFold>();
  MatchDeliveryToFinisher<DtThirdPartyFinisherMiddleMode>(change, kThirdPartyFinisherMiddle);
  finished.SwitchOff<DtFaceUp, DtNTo1, DtTrim, DtSquareFold, DtSlit, DtCrease, DtPerfectBindMode,
                     DtPIFrontCoverTray, DtPIBackCoverTray>();

  const PdInstallableOptions* options = change.Options();
  if (HasExtFinisherMiddleAndRelayUnit3bInFront(options)) finished.Replace(kRelayUnit3BSub, kAuto);
  if (HasSaddleStitcherInFrontOfZanthe(options)) finished.Replace(kSaddleSub, kAuto);
  if (HasStacker1TrayInFrontOfZanthe(options)) finished.Replace(sc_firstStackerBins, kAuto);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtThirdPartyFinisherMode>(Change change) {
  const Guarded finished = change.WhileOn<DtThirdPartyFinisherMode>();
  finished.SwitchOff<DtOffsetCopies>();
  finished.Replace(gc_holePunches, PdPunch_e::kNone);
  finished.Replace(gc_singleSheetFolds, PdFold_e::kNone);
  MatchDeliveryToFinisher<DtThirdPartyFinisherMode>(change, kThirdPartyFinisher);
  ExcludePostInserterCovers(finished);
  CheckPpsConstraints(change);
}
