// The settings that describe the media of each tray, for code that is written once for all trays.
#pragma once

#include "core/features/trays.h"
#include "core/record/settings.h"

template <PdUniversalTray_e Tray>
struct TraySettings;

#define PD_TRAY(Name)                                                        \
  template <>                                                                \
  struct TraySettings<PdUniversalTray_e::k##Name> {                          \
    static constexpr PdUniversalTray_e sc_tray = PdUniversalTray_e::k##Name; \
    using MediaType = DtMediaType##Name;                                     \
    using MediaWeight = DtMediaWeight##Name;                                 \
    using MediaColor = DtMediaColor##Name;                                   \
    using CustomMediaColorName = DtCustomMediaColorName##Name;               \
    using MediaPrepunched = DtMediaPrepunched##Name;                         \
    using WeightUnit = DtWeightUnit##Name;                                   \
  };
PD_TRAY(Auto)
PD_TRAY(Tray1)
PD_TRAY(Tray2)
PD_TRAY(Tray3)
PD_TRAY(Tray4)
PD_TRAY(Tray5)
PD_TRAY(Tray6)
PD_TRAY(Tray7)
PD_TRAY(Tray8)
PD_TRAY(Tray9)
PD_TRAY(MBT)
PD_TRAY(PITray1)
PD_TRAY(PITray2)
#undef PD_TRAY

// Calls the visitor with the TraySettings of a tray: VisitTray(tray, [&]<class Tray>() { ... }).
// The perfect binder's tray, and a value that names no tray, stand for the automatic tray.
template <PdUniversalTray_e Candidate = PdUniversalTray_e::kPITray2, class Visitor>
decltype(auto) VisitTray(PdUniversalTray_e tray, const Visitor& visitor) {
  if constexpr (Candidate != PdUniversalTray_e::kAuto) {
    constexpr auto previous = static_cast<PdUniversalTray_e>(static_cast<int>(Candidate) - 1);
    if (tray != Candidate) return VisitTray<previous>(tray, visitor);
  }
  return visitor.template operator()<TraySettings<Candidate>>();
}
