// The rules of the page and its place on the sheet.
#include "core/constraints/rules.h"

namespace {

// A booklet of several pages to a side fixes the scale of its pages itself.
void ExcludeNUpBooklet(const Guarded& scaled) {
  if (scaled.Unguarded().Is(PdLayout_e::kBooklet)) scaled.SwitchOff<DtNUpCount>();
}

}  // namespace

template <>
void ApplyRules<DtPageSize>(Change change) {
  CheckPageSizeConstraints(change);
}

template <>
void ApplyRules<DtOrientation>(Change change) {
  using enum PdLayout_e;
  const Guarded portrait = change.While(PdOrientation_e::kPort);
  portrait.Replace(k2RepeatReverseTop, k2RepeatReverseLeft);
  portrait.Replace(k2RepeatReverseBottom, k2RepeatReverseRight);
  const Guarded landscape = change.While(PdOrientation_e::kLand);
  landscape.Replace(k2RepeatReverseLeft, k2RepeatReverseTop);
  landscape.Replace(k2RepeatReverseRight, k2RepeatReverseBottom);

  TurnBindingToBookSpine(change);
  ApplyBindingSideConstraint(change);
  CheckPageSizeConstraints(change);
}

template <>
void ApplyRules<DtTargetPaperSize>(Change change) {
  if (HasTouchableSizedProfile(change) && !change.Is(PdTargetPaperSize_e::kPaperProfile))
    ClearMainPaperProfile(change);
  CheckPageSizeConstraints(change);
  change.WhileOn<DtTargetPaperSize>().SwitchOff<DtMixedSize>();
  if (IsPdfMode(GetConstraintsMode(change)))
    change.While(PdTargetPaperSize_e::kAuto).SwitchOff<DtPosterPrint>();
  CheckPpsConstraints(change);
}

// Spreads of double width can stand among the pages only in a plain book.
template <>
void ApplyRules<DtMixedSize>(Change change) {
  using enum PdLayout_e;
  const Guarded mixed = change.WhileOn<DtMixedSize>();
  mixed.Replace(
      {kNone, k2in1, k4in1Horizontal, k4in1Vertical, k2Repeat, k2RepeatReverseLeft,
       k2RepeatReverseRight, k2RepeatReverseTop, k2RepeatReverseBottom, k4Repeat, k8Repeat},
      kBooklet);
  mixed.SwitchOff<DtNUpCount, DtTargetPaperSize, DtBookletBlankInsertion, DtBookletSplitting>();
}

template <>
void ApplyRules<DtScaleToFit>(Change change) {
  const Guarded fitted = change.WhileOn<DtScaleToFit>();
  fitted.SwitchOff<DtFullBleed>();
  ExcludeNUpBooklet(fitted);
  fitted.SwitchOff<DtTrimLine>();
}

template <>
void ApplyRules<DtFullBleed>(Change change) {
  const Guarded bleeding = change.WhileOn<DtFullBleed>();
  bleeding.SwitchOff<DtScaleToFit>();
  ExcludeNUpBooklet(bleeding);
}

template <>
void ApplyRules<DtZoom>(Change change) {
  CheckFullBleed(change);
  const Guarded zoomed = change.While([](Change now) { return now.Get<DtZoom>() != gc_noZoom; });
  ExcludeNUpBooklet(zoomed);
  zoomed.SwitchOff<DtTrimLine>();
}

// A postcard printed to its edges is a single, unfinished card.
template <>
void ApplyRules<DtPostcardFullBleed>(Change change) {
  const Guarded postcard = change.WhileOn<DtPostcardFullBleed>();
  postcard.Replace({PdLayout_e::kAdhBinding, PdLayout_e::kBooklet}, PdLayout_e::kNone);
  postcard.SwitchOff<DtDuplex, DtPunch>();
  postcard.Replace(gc_staples, PdStaple_e::kNone);
  postcard
      .SwitchOff<DtFold, DtRingBinding, DtOffsetCopies, DtPIFrontCoverTray, DtPIBackCoverTray>();
  postcard.Ensure(PdPrintPosition_e::kLeft);
  CheckPageSizeConstraints(change);
  ResolvePaperSizeConstraint(postcard, PscPostcardFullBleed, PbsPostcard);
}

// A page that is pushed to an edge stands alone on its sheet.
template <>
void ApplyRules<DtPrintPosition>(Change change) {
  using enum PdPrintPosition_e;
  const Guarded atEdge = change.WhileAnyOf({kLeft, kRight});
  atEdge.SwitchOff<DtLayout>();
  change.WhileAnyOf({kRight, kMiddle}).SwitchOff<DtPostcardFullBleed>();
  atEdge.SwitchOff<DtJobInfo, DtColorPatch, DtNUpCount>();
}

template <>
void ApplyRules<DtRotate180>(Change change) {
  change.WhileOn<DtRotate180>()
      .SwitchOff<DtThirdPartyFinisherMode, DtThirdPartyFinisherMiddleMode>();
}
