// The rules of the side on which sheets are creased, and of the delivery that goes with it.
#include "core/constraints/rules.h"

namespace {

using enum PdCreaseSide_e;

constexpr PdFaceUp_e sc_faceDown = PdFaceUp_e::kFalse;
constexpr PdFaceUp_e sc_faceUp = PdFaceUp_e::kTrue;
constexpr PdNTo1_e sc_inOrder = PdNTo1_e::kFalse;
constexpr PdNTo1_e sc_reversed = PdNTo1_e::kTrue;

bool IsDelivered(Change change, PdCreaseSide_e side, PdFaceUp_e face, PdNTo1_e order) {
  return change.Is(side) && change.Is(face) && change.Is(order);
}

bool IsValidCheckCreaseNTo1FoldFaceUpCombination(Change change) {
  if (change.IsOn<DtCrease>())
    return IsDelivered(change, kFront, sc_faceUp, sc_inOrder) ||
           IsDelivered(change, kBack, sc_faceDown, sc_reversed);
  return IsDelivered(change, kBack, sc_faceDown, sc_inOrder) ||
         IsDelivered(change, kBack, sc_faceUp, sc_inOrder) ||
         IsDelivered(change, kBack, sc_faceUp, sc_reversed);
}

// Sets all of them in turn, or none if one of them is locked.
template <PdChoice... Choice>
bool SetTogether(Change change, Choice... choices) {
  if (!(change.IsTouchable<PdSettingOf<Choice>>() && ...)) return false;
  (change.Set(choices), ...);
  return true;
}

// A crease whose side is just being chosen is wanted.
bool GiveUpCrease(Change change) {
  return change.IsTouchable<DtCreaseSide>() && SetTogether(change, PdCrease_e::kOff);
}

}  // namespace

// Each combination that cannot be made has its own ways out, in order of preference.
void CheckCreaseNTo1FoldFaceUpConstraints(Change change) {
  // A front side without a crease lasts only until the rules of one of the two have run.
  if (change.IsOn<DtFold>() || (!change.IsOn<DtCrease>() && change.Is(kFront)) ||
      IsValidCheckCreaseNTo1FoldFaceUpCombination(change))
    return;

  const auto creased = [change](PdCreaseSide_e side, PdFaceUp_e face, PdNTo1_e order) {
    return change.IsOn<DtCrease>() && IsDelivered(change, side, face, order);
  };
  const auto set = [change](auto... choices) { return SetTogether(change, choices...); };

  if (!change.IsOn<DtCrease>() && IsDelivered(change, kBack, sc_faceDown, sc_reversed))
    set(sc_inOrder) || set(sc_faceUp);
  if (creased(kFront, sc_faceDown, sc_inOrder))
    set(sc_faceUp) || set(kBack, sc_reversed) || GiveUpCrease(change);
  if (creased(kFront, sc_faceDown, sc_reversed)) set(sc_faceUp, sc_inOrder) || set(kBack);
  if (creased(kFront, sc_faceUp, sc_reversed))
    set(sc_inOrder) || set(kBack, sc_faceDown) || GiveUpCrease(change);
  if (creased(kBack, sc_faceDown, sc_inOrder))
    set(sc_reversed) || GiveUpCrease(change) || set(sc_faceUp, kFront);
  if (creased(kBack, sc_faceUp, sc_inOrder)) set(kFront) || set(sc_faceDown, sc_reversed);
  if (creased(kBack, sc_faceUp, sc_reversed))
    set(sc_faceDown) || set(kFront, sc_inOrder) || GiveUpCrease(change);
}

template <>
void ApplyRules<DtCreaseSide>(Change change) {
  using enum PdCrease_e;
  using enum PdFold_e;
  using enum PdFoldDirection_e;
  CheckCreaseNTo1FoldFaceUpConstraints(change);
  change.While(kFront).Replace(kOff, k1Piece);

  // A multi fold is creased on the front if it closes inward, and on the back if outward.
  const Guarded frontOfOutwardFold = change.While(kFront, kOutside);
  change.While(kFront, kInside, kMultiCenterFold).Replace(kOff, k1Piece);
  if (change.IsAnyOf({k1Piece, k2Pieces})) change.While(kBack, kMultiCenterFold).Ensure(kOutside);
  if (change.IsAnyOf({kOff, k1Piece})) frontOfOutwardFold.Replace(kMultiCenterFold, kNone);
  change.While(kFront, kInside, kMultiLetterFold).Replace(kOff, k2Pieces);
  change.While(kBack, kInside, kMultiLetterFold).Replace(k2Pieces, kOff);
  if (change.IsAnyOf({kOff, k2Pieces})) frontOfOutwardFold.Replace(kMultiLetterFold, kNone);
}
