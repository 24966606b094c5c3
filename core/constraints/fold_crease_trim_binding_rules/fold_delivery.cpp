#include "core/constraints/fold_crease_trim_binding_rules/fold_delivery.h"

namespace {

using enum PdFoldDirection_e;

bool HasMultiFold(Change change, PdFoldDirection_e direction) {
  return change.IsAnyOf(gc_multiFolds) && change.Is(direction);
}

}  // namespace

void MatchDeliveryToFoldDirection(Change change) {
  if (HasClosingFold(change) && change.Is(kInside)) change.Ensure(PdFaceUp_e::kTrue);
  if (HasMultiFold(change, kOutside)) change.SwitchOff<DtFaceUp>();
  if (HasMultiFold(change, kOutside)) change.SwitchOff<DtNTo1>();
  OrderSheetsForInwardMultiFold(change);
  if (change.IsAnyOf(gc_singleSheetClosingFolds) && change.Is(kOutside))
    change.SwitchOff<DtFaceUp>();
}

void OrderSheetsForInwardMultiFold(Change change) {
  if (HasMultiFold(change, kInside) && change.IsOn<DtCrease>()) change.Ensure(PdNTo1_e::kTrue);

  const Guarded uncreased =
      change.While([](Change now) { return HasMultiFold(now, kInside) && !now.IsOn<DtCrease>(); });
  if (!change.IsOn<DtFaceUp>()) uncreased.Ensure(PdNTo1_e::kTrue);
  if (change.IsOn<DtFaceUp>() && !change.IsOn<DtNTo1>()) uncreased.Ensure(PdDivideOutput_e::kTrue);
}

void MatchCreaseSideToFoldDirection(Change change) {
  using enum PdCrease_e;
  if (!change.IsAnyOf(gc_multiFolds)) return;

  const bool alongFolds = change.Is(change.Is(PdFold_e::kMultiCenterFold) ? k1Piece : k2Pieces);
  // Two creases in a centre fold that closes outward may lie on either side.
  if (change.Is(kInside) && (alongFolds || change.Is(k2Pieces)))
    change.Ensure(PdCreaseSide_e::kFront);
  else if (alongFolds || change.Is(kOff))
    change.Ensure(PdCreaseSide_e::kBack);
}
