// The rules of two-sided printing and of the binding side.
#include "core/constraints/rules.h"

namespace {

// A single staple is named for its corner when the job is bound at the top. When it is bound at a
// side, the side says where the staple is.
void RenameSingleStaple(Change change, PdBinding_e oldBinding) {
  using enum PdBinding_e;
  using enum PdStaple_e;
  const PdStaple_e corner = oldBinding == kRight ? k1StapleRight : k1StapleLeft;
  change.While(kLeft).Replace(k1StapleLeft, k1Staple);
  change.While(kRight).Replace({k1StapleRight, k1StapleLeft}, k1Staple);
  change.While(kLeft).Replace(k1StapleRight, k1Staple);
  change.While(kTop).Replace(k1Staple, corner);

  // Even a locked staple is renamed, since it stays where it is.
  if (change.IsTouchable<DtStaple>()) return;
  if (oldBinding != kTop) change.While(kTop, k1Staple).Set(corner);
  if (change.IsAnyOf({k1StapleRight, k1StapleLeft}))
    change.WhileAnyOf({kLeft, kRight}).Set(k1Staple);
}

}  // namespace

template <>
void ApplyRules<DtDuplex>(Change change) {
  const Guarded oneSided = change.While(PdDuplex_e::kFalse);
  const Guarded twoSided = change.While(PdDuplex_e::kTrue);
  oneSided.Replace({PdLayout_e::kBooklet, PdLayout_e::kAdhBinding}, PdLayout_e::kNone);
  twoSided.SwitchOff<DtSeparation>();
  oneSided.Replace(PdImageShiftType_e::kSeparateFrontBack, PdImageShiftType_e::kAllEqual);
  oneSided.SwitchOff<DtChapterMode>();
  twoSided.SwitchOff<DtPostcardFullBleed>();
  oneSided.Replace(PdCutMarkDuplex_e::kOnlyFront, PdCutMarkDuplex_e::kBothSides);

  // A one-sided sheet must be turned over to leave face down.
  const Guarded turnedOver = change.While(PdDuplex_e::kFalse, PdFaceUp_e::kFalse);
  turnedOver.Replace(PdOutputBin_e::kRelayUnit3ASub, PdOutputBin_e::kAuto);
  ResolveMediaDataConstraint(turnedOver, MdcSimplexFaceDown, PdFaceUp_e::kTrue);

  ResolvePaperSizeConstraint(twoSided, PscDuplex);
  ApplyMediaDataConstraint<DtDuplex>(twoSided, MdcDuplex);
  CheckPpsConstraints(change);
}

template <>
void ConstrainedSetEx<DtBinding>(Change change, PdBinding_e binding) {
  const PdBinding_e oldBinding = change.Get<DtBinding>();
  const SettingLock lock(change, PdSetting_e::kBinding);
  change.Context().Store<DtBinding>(binding);

  RenameSingleStaple(change, oldBinding);
  if (GetConstraintsMode(change) == PdConstraintsMode_e::kPdfAnyPageSize &&
      IsBookBoundOnWrongEdge(change))
    change.Ensure(change.Is(PdOrientation_e::kPort) ? PdOrientation_e::kLand
                                                    : PdOrientation_e::kPort);
  FreeFeedDirForBindingSide(change);
  CheckPageSizeConstraints(change);
}
