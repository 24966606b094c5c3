// The check of everything that depends on the type, weight and holes of the paper in use.
#include <cstdint>

#include "core/constraints/rules.h"
#include "core/paper/media.h"

namespace {

// Whether the conflict was settled by printing on other paper: the tray's own in place of the
// profile's, or else whatever the printer picks.
bool UseOtherPaper(Change change, PdMediaDataConstraint_e kind) {
  if (DropProfileIfTrayWillDo(change, kind)) return true;
  const bool willDo =
      change.IsTouchable<DtInputSlot>() &&
      PdIsMediaDataAllowed(PdGetMediaData(PdUniversalTray_e::kAuto, change.Record()), kind,
                           change.Options());
  if (willDo) change.Set(PdInputSlot_e::kAuto);
  return willDo;
}

// A setting that cannot work with the paper gives way only if no other paper will do.
template <PdChoice Choice>
void FromMedia(Change change, Choice trigger, PdMediaDataConstraint_e kind, Choice fallback = {}) {
  if (!change.Is(trigger) || IsMediaAllowed(change, kind) || UseOtherPaper(change, kind)) return;
  if (change.IsTouchable<PdSettingOf<Choice>>()) change.Set(fallback);
}

// The same for every option of a setting but the first, as long as the record holds `beside` too.
template <PdChoiceSetting Dt>
void FromMedia(Change change, PdMediaDataConstraint_e kind, PdChoice auto... beside) {
  if (!change.IsOn<Dt>()) return;
  for (std::uint32_t option = 1; option < Dt::sc_definition.OptionCount(); ++option)
    if ((change.Is(beside) && ...))
      FromMedia(change, static_cast<typename Dt::Value_t>(option), kind);
}

// A sheet that is too heavy for the relay units to turn over still comes out face down if the
// engine turns it, as it does to print the back.
void CheckSheetTurning(Change change) {
  FromMedia<DtDuplex>(change, MdcDuplex);
  if (change.Is(PdFaceUp_e::kFalse))
    FromMedia(change, PdDuplex_e::kFalse, MdcSimplexFaceDown, PdDuplex_e::kTrue);
  FromMedia(change, PdFaceUp_e::kFalse, MdcDuplex, PdFaceUp_e::kTrue);
}

void CheckPunching(Change change) {
  using enum PdPunch_e;
  FromMedia(change, k2Holes, MdcPunch2Holes);
  FromMedia(change, k3Holes, MdcPunch3Holes);
  FromMedia(change, k4Holes, MdcPunch4Holes);
  FromMedia(change, kGBCStreampunch, MdcStreampunch);
  FromMedia(change, kGBCDoubleStreampunch, MdcDoubleStreampunch);
}

// Sheets that are folded together may be creased first. Then it is the crease that gives way.
void CheckFolds(Change change) {
  using enum PdFold_e;
  FromMedia<DtCrease>(change, MdcCrease, kNone);
  FromMedia(change, kCenterFold, MdcCenterFold);
  FromMedia(change, kLetterFold, MdcLetterFold);
  FromMedia(change, kZigZag, MdcZigZag);
  FromMedia(change, kDoubleParallel, MdcDoubleParallel);
  FromMedia(change, kGateFold, MdcGateFold);
  FromMedia(change, kZFold, MdcZFold);
  if (change.Is(PdCrease_e::kOff)) FromMedia(change, kMultiLetterFold, MdcMultiLetterFold);
  FromMedia<DtCrease>(change, MdcMultiLetterFoldCrease, kMultiLetterFold);
  FromMedia<DtCrease>(change, MdcMultiCenterFoldCrease, kMultiCenterFold);
  if (change.Is(PdCrease_e::kOff)) FromMedia(change, kMultiCenterFold, MdcMultiCenterFold);
  // Once more, on the paper that the first attempt has left in use.
  FromMedia(change, kDoubleParallel, MdcDoubleParallel);
}

void CheckSaddleFinishing(Change change) {
  FromMedia<DtStitch>(change, MdcStitch);
  FromMedia<DtCrease>(change, MdcStitchCrease, PdStitch_e::k2Positions);
  FromMedia<DtCrease>(change, MdcStitchCrease, PdStitch_e::k4Positions);
  FromMedia<DtTrim>(change, MdcTrim);
  FromMedia<DtSquareFold>(change, MdcSquareFold);
  FromMedia<DtSlit>(change, MdcSlit);
}

void CheckDelivery(Change change) {
  using enum PdOutputBin_e;
  FromMedia(change, kStacker1Main, MdcStackerMain);
  FromMedia(change, kStacker2Main, MdcStackerMain);
  FromMedia(change, kMultiFoldMain, MdcMultiFoldMain);
  FromMedia(change, kMultiFoldSub, MdcMultiFoldSub);
  FromMedia<DtOffsetCopies>(change, MdcOffset);
  FromMedia<DtOffsetPages>(change, MdcOffset);
}

// These are judged by the paper of the body, not by that of their own trays.
void CheckAddedSheets(Change change) {
  FromMedia<DtHeaderPage>(change, MdcHeaderPage);
  FromMedia<DtFrontCoverTray>(change, MdcFrontCover);
  FromMedia<DtBackCoverTray>(change, MdcBackCover);
}

// Colours are validated on the paper of one named tray, so the automatic tray is no way out.
void CheckColorValidation(Change change) {
  if (!change.Is(PdColorValidation_e::kTrue) || IsMediaAllowed(change, MdcColorValidation)) return;
  const PdInputSlot_e slot =
      PdGetFirstAvailableInputSlotForColorValidation(change.Record(), change.Options());
  if (slot != PdInputSlot_e::kNotSet && change.IsTouchable<DtInputSlot>())
    change.Set(slot);
  else
    change.SwitchOff<DtColorValidation>();
}

}  // namespace

void CheckMediaDataConstraints(Change change) {
  CheckSheetTurning(change);
  for (const PdStaple_e staple : gc_staples) FromMedia(change, staple, MdcStaple);
  CheckPunching(change);
  FromMedia<DtRingBinding>(change, MdcRingBind);
  CheckFolds(change);
  CheckSaddleFinishing(change);
  CheckDelivery(change);
  CheckAddedSheets(change);
  FromMedia<DtPerfectBindMode>(change, MdcPerfectBindBody);
  CheckPerfectBindMediaDataConstraints(change);
  FromMedia<DtAutoImageAdjustment>(change, MdcAutoImageAdjustment);
  CheckColorValidation(change);
}
