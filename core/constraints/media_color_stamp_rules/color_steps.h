// The steps that recur among the rules of colour.
#pragma once

#include "core/constraints/change.h"

inline void EndGrayScale(Change change) {
  change.Replace(PdColorMode_e::kGrayScale, PdColorMode_e::kAuto);
}

// `Dt` is the colour of a stamp or of the trim lines.
template <PdChoiceSetting Dt>
void EndGrayScaleUnlessBlack(Change change) {
  const bool isOption = change.Record().Member<Dt>().Val() < Dt::sc_definition.OptionCount();
  if (isOption && !change.Is(Dt::Value_t::kBlack)) EndGrayScale(change);
}

inline void SwitchOffMappings(Change change) {
  change.SwitchOff<DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping>();
}

// Whatever processes colour needs all four toners, each printing its own colour.
inline void RequireProcessColors(Change change) {
  EndGrayScale(change);
  SwitchOffMappings(change);
}

inline void ManageColorManually(Change change) {
  change.Replace(PdColorManagement_e::kByProfile, PdColorManagement_e::kManual);
}

// While colour is managed by profile, having no configuration brings settings of its own. So it
// matters whether this comes before or after the switch to manual management.
inline void ClearConfigurationInForce(Change change) {
  if (change.Is(PdColorManagement_e::kByProfile))
    change.Ensure(PdColorConfigurationPresets_e::kNoSet);
}

// No configuration or the printer's default, as opposed to one that is registered in the printer.
inline bool HasStandardConfiguration(Change change) {
  using enum PdColorConfigurationPresets_e;
  return change.IsAnyOf({kNoSet, kPrinterDefault});
}
