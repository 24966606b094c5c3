// The way to change settings and keep the record consistent: the given values are stored, and their
// rules move whatever would conflict with them. Nothing fails; a conflict that no rule may resolve
// stays in the record.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/constraints/change.h"
#include "core/constraints/predicates/installed_units.h"

inline constexpr PdSetting_e gc_settingsWithSetter[] = {
#define PD_RULES(Name) PdSetting_e::k##Name,
#define PD_OWN_SETTER(Name) PdSetting_e::k##Name,
#define PD_NO_RULES(Name) PdSetting_e::k##Name,
#include "core/constraints/setters.def"
};

constexpr bool PdHasSetter(PdSetting_e setting) {
  return std::ranges::count(gc_settingsWithSetter, setting) != 0;
}

// No flag changes what the engine does.
enum class PdConstrainedSetFlags_e : std::uint32_t { kNone, kDefault };

// A tray that the printer lacks is passed over.
template <class Dt, class... Pack>
bool PdIsMultiValueMemberValid(const PdMultiVals<Pack...>& pack,
                               const PdInstallableOptions* options) {
  if constexpr (std::is_same_v<Dt, DtInputSlot>)
    return !options || !IsConstrainedToInstallableOptions(pack.template Get<Dt>(), *options);
  else
    return true;
}

// Changes several settings at once. All are stored and locked before the first rule runs, and the
// rules run in the order of the pack.
//
// Afterwards `changedTraits` names each setting that a setter left different from before, and no
// longer names one that a setter left as it was. Without `options`, nothing is ruled out for lack
// of a unit and no unit counts as installed.
template <class... Pack>
void PdConstrainedSet(PdCoreData& record, const PdMultiVals<Pack...>& pack,
                      PdDataTraitReferences_t* changedTraits = nullptr,
                      const PdInstallableOptions* options = nullptr,
                      PdConstrainedSetFlags_e = PdConstrainedSetFlags_e::kDefault,
                      const ChaDePrinterData* printerData = nullptr) {
  static_assert((PdHasSetter(Pack::sc_setting) && ...));
  PdConstrainedSetExParams context(record, changedTraits, options, printerData);
  pack.ForEach([&]<class Dt>(typename Dt::Value_t value) {
    if (PdIsMultiValueMemberValid<Dt>(pack, options)) context.Give<Dt>(value);
  });
  pack.ForEach([&]<class Dt>(typename Dt::Value_t value) {
    if (PdIsMultiValueMemberValid<Dt>(pack, options)) Change(context).Set<Dt>(value);
  });
}

template <class Dt>
void PdConstrainedSet(PdCoreData& record, typename Dt::Value_t value,
                      PdDataTraitReferences_t* changedTraits = nullptr,
                      const PdInstallableOptions* options = nullptr,
                      PdConstrainedSetFlags_e flags = PdConstrainedSetFlags_e::kDefault,
                      const ChaDePrinterData* printerData = nullptr) {
  PdConstrainedSet(record, PdMultiVals<Dt>(value), changedTraits, options, flags, printerData);
}
