// The rules of what is printed to be measured: the colour bar and the job information beside it,
// colour validation, and the automatic image adjustment of the in-line measuring unit.
#include "core/constraints/media_color_stamp_rules/color_steps.h"
#include "core/constraints/rules.h"
#include "utility/mv_number_text.h"

namespace {

// The colour bar and the job information each need a margin to themselves, and with either of them
// the page keeps away from the lead and rear edges of its sheet.
template <PdChoice Strip, PdChoice Other>
void ClaimMargin(Change change) {
  change.While(Strip::kLeft).Replace(Other::kLeft, Other::kOff);
  change.While(Strip::kRight).Replace(Other::kRight, Other::kOff);
  change.While(Strip::kTop).Replace(Other::kTop, Other::kOff);
  change.While(Strip::kBottom).Replace(Other::kBottom, Other::kOff);

  using enum PdPrintPosition_e;
  change.WhileOn<PdSettingOf<Strip>>().Replace({kLeft, kRight}, kMiddle);
}

// A job that would be printed at once, proofed or spooled waits in the printer instead.
void WaitForValidation(const Guarded& validated) {
  using Method_t = PdOutputMethod_e;
  using enum PdPrintMode_e;
  const Change change = validated.Unguarded();
  for (const Method_t method : {Method_t::kPrint, Method_t::kHoldPrint, Method_t::kSaveInUBAndP})
    if (change.Is(method)) validated.Replace(kPrint, kWait);
  validated.Replace(Method_t::kForm, Method_t::kPrint);
  validated.Replace({kProofMode, kProofMode1st, kSpool}, kWait);
}

// Colours are validated against a registered configuration. If the printer is not known to have
// one, the job keeps what it has.
void ChooseConfigurationToValidate(const Guarded& validated) {
  const Change change = validated.Unguarded();
  const PdColorProfiles_t* profiles = change.PrinterData().colorProfiles;
  if (!validated.Holds() || !profiles || !change.IsTouchable<DtColorConfigurationPresets>()) return;
  if (change.Is(PdColorManagement_e::kByProfile) && !HasStandardConfiguration(change)) return;
  const std::int32_t index = PdGetFirstColorConfigurationIndex(*profiles);
  if (index != gc_noColorConfiguration)
    change.Set<DtColorConfigurationPresets>(
        MvConvertToString(static_cast<std::uint32_t>(index)).c_str());
}

// Validation needs a named tray, so it cannot leave the choice of paper to the printer. It gives
// way if the paper is just what the user is choosing.
void FindPaperForValidation(const Guarded& validated) {
  const Change change = validated.Unguarded();
  if (!validated.Holds() || IsMediaAllowed(change, MdcColorValidation)) return;
  if (!change.IsTouchable<DtInputSlot>() || MediaDataForCurrentTrayChanged(change)) {
    change.Set(PdColorValidation_e::kFalse);
    return;
  }
  const PdInputSlot_e slot =
      PdGetFirstAvailableInputSlotForColorValidation(change.Record(), change.Options());
  if (slot != PdInputSlot_e::kNotSet) change.Set(slot);
}

// This bin takes no job that is measured.
void ExcludeRelayUnitBin(const Guarded& measured) {
  measured.Replace(PdOutputBin_e::kRelayUnit3ASub, PdOutputBin_e::kAuto);
}

}  // namespace

template <>
void ApplyRules<DtColorPatch>(Change change) {
  ClaimMargin<PdColorPatch_e, PdJobInfo_e>(change);
}

template <>
void ApplyRules<DtJobInfo>(Change change) {
  ClaimMargin<PdJobInfo_e, PdColorPatch_e>(change);
}

template <>
void ApplyRules<DtColorValidation>(Change change) {
  const Guarded validated = change.While(PdColorValidation_e::kTrue);
  WaitForValidation(validated);
  validated.Replace(PdInputSlot_e::kAuto, PdInputSlot_e::kTray1);
  ChooseConfigurationToValidate(validated);
  ExcludeRelayUnitBin(validated);
  ResolvePaperSizeConstraint(validated, PscColorValidation);
  FindPaperForValidation(validated);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtAutoImageAdjustment>(Change change) {
  using enum PdAutoImageAdjustment_e;

  // The place of the colour patches matters only when gradation is adjusted.
  change.WhileAnyOf({kOff, kPosition}).Force<DtZomuColorPatchPosition>(0);

  const Guarded adjusted = change.WhileAnyOf({kPositionGradation, kPosition});
  ExcludeRelayUnitBin(adjusted);
  ResolvePaperSizeConstraint(adjusted, PscAutoImageAdjustment);
  ApplyMediaDataConstraint<DtAutoImageAdjustment>(adjusted, MdcAutoImageAdjustment);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtZomuColorPatchPosition>(Change change) {
  using enum PdAutoImageAdjustment_e;
  if (change.Get<DtZomuColorPatchPosition>() != 0)
    change.Replace({kOff, kPosition}, kPositionGradation);
}
