// The rules of creasing, of the creases' positions and of slitting.
#include "core/constraints/fold_crease_trim_binding_rules/fold_delivery.h"
#include "core/constraints/output_bins.h"
#include "core/constraints/rules.h"

namespace {

using enum PdCrease_e;
using enum PdFold_e;

// Neighbouring creases lie at least 1 mm apart.
constexpr std::int64_t sc_minimumGap = MvConvertFactor(1, 1, gc_dfCreasePosition1Value.scale);

// Signed and wide, so that a step from a position at either end of its type cannot wrap.
template <class Position>
std::int64_t PositionOf(Change change) {
  return change.Get<Position>();
}

template <class Position>
std::uint32_t LimitPosition(std::int64_t position) {
  return static_cast<std::uint32_t>(MvLimit<std::int64_t>(position, Position::sc_definition.minimum,
                                                          Position::sc_definition.maximum));
}

template <class Position, class Next>
void KeepInFrontOf(Change change) {
  const std::int64_t latest = PositionOf<Next>(change) - sc_minimumGap;
  if (change.IsTouchable<Position>() && PositionOf<Position>(change) > latest)
    change.Set<Position>(LimitPosition<Position>(latest));
}

// If the sheet has no room left for this crease, the job keeps only the `earlier` ones.
template <class Position, class Previous>
void KeepBehind(Change change, PdCrease_e earlier) {
  const std::int64_t earliest = PositionOf<Previous>(change) + sc_minimumGap;
  if (!change.IsTouchable<Position>() || PositionOf<Position>(change) >= earliest) return;
  if (earliest <= Position::sc_definition.maximum)
    change.Set<Position>(LimitPosition<Position>(earliest));
  else if (change.Get<DtCrease>() > earlier)
    change.Ensure(earlier);
}

// The last crease stays where it is.
void OrderPositions(Change change, PdCrease_e creases) {
  if (creases > k4Pieces) return;
  if (creases == k4Pieces) KeepInFrontOf<DtCreasePosition3Value, DtCreasePosition4Value>(change);
  if (creases >= k3Pieces) KeepInFrontOf<DtCreasePosition2Value, DtCreasePosition3Value>(change);
  if (creases >= k2Pieces) KeepInFrontOf<DtCreasePosition1Value, DtCreasePosition2Value>(change);
}

// Sheets that are creased or slit must travel down the line as far as the saddle stitcher.
void RouteToSaddleStitcher(const Guarded& rule) {
  using enum PdOutputBin_e;
  rule.Replace(gc_binsClosedToCreaseAndSlit, kAuto);
  ExcludePostInserterCovers(rule);
  rule.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  if (HasSaddleStitcherAndRelayUnit3bIsInFront(rule.Unguarded().Options()))
    rule.Replace(kRelayUnit3BSub, kAuto);
}

// A booklet can have one crease, along which it is then folded.
void SuitLayoutToCrease(Change change) {
  change.WhileOn<DtCrease>().Replace(PdLayout_e::kAdhBinding, PdLayout_e::kNone);
  change.While(k1Piece, PdLayout_e::kBooklet).Force(kMultiCenterFold);
  change.WhileAnyOf({k2Pieces, k3Pieces, k4Pieces})
      .Replace(PdLayout_e::kBooklet, PdLayout_e::kNone);
}

// Creases go only with a multi fold, and only along its fold lines or its spine.
void ExcludeFoldsAcrossCreases(Change change) {
  change.WhileOn<DtCrease>().Replace(gc_singleSheetFolds, kNone);
  if (IsDoubleSpineCreaseRuledOut(change)) change.While(k2Pieces).Replace(kMultiCenterFold, kNone);
  change.WhileAnyOf({k3Pieces, k4Pieces}).Replace(kMultiCenterFold, kNone);
  change.WhileAnyOf({k1Piece, k3Pieces, k4Pieces}).Replace(kMultiLetterFold, kNone);
}

void RepairMediaForCrease(Change change) {
  const Guarded creased = change.WhileOn<DtCrease>();
  ApplyMediaDataConstraint<DtFold>(change.While(kOff, kMultiLetterFold), MdcMultiLetterFold);
  if (change.Is(kMultiLetterFold))
    ApplyMediaDataConstraint<DtFold>(creased, MdcMultiLetterFoldCrease);
  if (change.IsOn<DtStitch>()) ApplyMediaDataConstraint<DtStitch>(creased, MdcStitchCrease);
  if (change.Is(kMultiCenterFold))
    ApplyMediaDataConstraint<DtCrease>(creased, MdcMultiCenterFoldCrease);
  if (change.Is(kNone)) ApplyMediaDataConstraint<DtCrease>(creased, MdcCrease);
}

}  // namespace

template <>
void ApplyRules<DtCrease>(Change change) {
  const PdCrease_e chosen = change.Get<DtCrease>();
  const Guarded creased = change.WhileOn<DtCrease>();

  CheckCreaseNTo1FoldFaceUpConstraints(change);
  SuitLayoutToCrease(change);
  creased.SwitchOff<DtPunch, DtStaple>();
  ExcludeFoldsAcrossCreases(change);
  change.While(kOff).Ensure(PdCreaseSide_e::kBack);
  OrderSheetsForInwardMultiFold(change);
  MatchCreaseSideToFoldDirection(change);

  creased.SwitchOff<DtRingBinding>();
  if (!change.Is(k2Pieces) || IsDoubleSpineCreaseRuledOut(change))
    creased.SwitchOff<DtSquareFold>();
  creased.SwitchOff<DtPerfectBindMode>();
  RouteToSaddleStitcher(creased);
  // What has given way by now may have undone the delivery that the first check chose.
  if (creased.Holds()) CheckCreaseNTo1FoldFaceUpConstraints(change);

  ResolvePaperSizeConstraint(creased, PscCrease);
  RepairMediaForCrease(change);
  OrderPositions(change, chosen);
  CheckPpsConstraints(change);
}

// The positions stay in order whether or not they are in use.
template <>
void ApplyRules<DtCreasePosition1Value>(Change change) {
  KeepBehind<DtCreasePosition2Value, DtCreasePosition1Value>(change, k1Piece);
}

template <>
void ApplyRules<DtCreasePosition2Value>(Change change) {
  KeepBehind<DtCreasePosition3Value, DtCreasePosition2Value>(change, k2Pieces);
  KeepInFrontOf<DtCreasePosition1Value, DtCreasePosition2Value>(change);
}

template <>
void ApplyRules<DtCreasePosition3Value>(Change change) {
  KeepBehind<DtCreasePosition4Value, DtCreasePosition3Value>(change, k3Pieces);
  KeepInFrontOf<DtCreasePosition2Value, DtCreasePosition3Value>(change);
}

template <>
void ApplyRules<DtCreasePosition4Value>(Change change) {
  KeepInFrontOf<DtCreasePosition3Value, DtCreasePosition4Value>(change);
}

template <>
void ApplyRules<DtSlit>(Change change) {
  const Guarded slit = change.WhileOn<DtSlit>();
  slit.SwitchOff<DtPunch, DtStaple>();
  change.While(PdSlit_e::kFirstOnly).Replace(kMultiLetterFold, kNone);
  slit.SwitchOff<DtRingBinding>();
  slit.Replace(gc_singleSheetFolds, kNone);
  slit.SwitchOff<DtPerfectBindMode>();
  RouteToSaddleStitcher(slit);

  ResolvePaperSizeConstraint(slit, PscSlit);
  // Oversize sheets take four stitches only if they are slit.
  ApplyPaperSizeConstraint<DtStitch>(change.While(PdSlit_e::kOff, PdStitch_e::k4Positions),
                                     PscStitch4Positions);
  for (const PdSlit_e sheets : {PdSlit_e::kAll, PdSlit_e::kFirstOnly})
    ApplyPaperSizeConstraint<DtStitch>(change.While(sheets, PdStitch_e::k4Positions),
                                       PscStitch4PositionsSlit);
  CheckPpsConstraints(change);
}
