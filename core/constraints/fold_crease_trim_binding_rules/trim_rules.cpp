// The rules of trimming a folded book and of pressing its spine square.
#include "core/constraints/fold_crease_trim_binding_rules/fold_delivery.h"
#include "core/constraints/rules.h"

template <>
void ApplyRules<DtTrim>(Change change) {
  const Guarded trimmed = change.WhileOn<DtTrim>();
  trimmed.Ensure(PdFold_e::kMultiCenterFold);
  ExcludePostInserterCovers(trimmed);
  trimmed.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  ResolvePaperSizeConstraint(trimmed, PscTrim);
  ApplyMediaDataConstraint<DtTrim>(trimmed, MdcTrim);
}

template <>
void ApplyRules<DtSquareFold>(Change change) {
  const Guarded squared = change.WhileOn<DtSquareFold>();
  // Only a pair of creases can stay in a square spine.
  if (!change.Is(PdCrease_e::k2Pieces) || IsDoubleSpineCreaseRuledOut(change))
    squared.SwitchOff<DtCrease>();
  ExcludePostInserterCovers(squared);
  squared.Replace(PdStitch_e::kNone, PdStitch_e::k2Positions);
  ExcludePoster(squared);
  squared.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  ResolvePaperSizeConstraint(squared, PscSquareFold);
  ApplyMediaDataConstraint<DtSquareFold>(squared, MdcSquareFold);
  change.While(PdSquareFold_e::kFalse).Ensure(PdSquareFoldStrength_e::kNormal);
}

template <>
void ApplyRules<DtSquareFoldStrength>(Change change) {
  using enum PdSquareFoldStrength_e;
  change.WhileAnyOf({kWeak2, kWeak, kStrong, kStrong2}).Ensure(PdSquareFold_e::kTrue);
}
