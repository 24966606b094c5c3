// The rules of what the printer does with a job: print it, store it, or both, and with what pause.
#include "core/constraints/media_color_stamp_rules/form_rules.h"
#include "core/constraints/rules.h"

namespace {

using enum PdOutputMethod_e;

constexpr std::array sc_printingMethods{kPrint, kHoldPrint, kSaveInUBAndP};

// These print nothing now, so there is nothing to proof or to wait for.
constexpr std::array sc_storingMethods{kHold, kHoldNoRip, kSaveInUB, kSecure, kForm};

// A job that is itself stored as a form, or held unrendered, cannot take one.
void ExcludeForms(Change change) {
  if (!change.IsAnyOf({kForm, kHoldNoRip})) return;
  RemoveForm<DtJobForm>(change);
  RemoveForm<DtPrepend>(change);
  RemoveForm<DtAppend>(change);
  RemoveForm<DtPageSpecificForms>(change);
}

}  // namespace

template <>
void ApplyRules<DtOutputMethod>(Change change) {
  ExcludeForms(change);
  change.WhileAnyOf(sc_storingMethods).SwitchOff<DtPrintMode>();
  change.WhileOn<DtOutputMethod>().Replace(PdPrintMode_e::kSpool, PdPrintMode_e::kPrint);

  // A job whose colours are to be validated must stop in the printer first.
  if (change.IsOn<DtColorValidation>())
    change.WhileAnyOf(sc_printingMethods).Replace(PdPrintMode_e::kPrint, PdPrintMode_e::kWait);
  change.While(kForm).SwitchOff<DtColorValidation>();
  change.While(kSaveInUBAndP).SwitchOff<DtBookletSplitting>();
}

template <>
void ApplyRules<DtPrintMode>(Change change) {
  change.While(PdPrintMode_e::kSpool).SwitchOff<DtOutputMethod>();
  change.WhileOn<DtPrintMode>().Replace(sc_storingMethods, kPrint);
  change.While(PdPrintMode_e::kPrint, PdColorValidation_e::kTrue)
      .Replace(sc_printingMethods, kHold);
  change
      .WhileAnyOf({PdPrintMode_e::kProofMode, PdPrintMode_e::kProofMode1st, PdPrintMode_e::kSpool})
      .SwitchOff<DtColorValidation>();
}
