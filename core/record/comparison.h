// "Does this setting hold this value?", asked in one way of choices, numbers, coded texts and
// installed units.
#pragma once

#include <concepts>
#include <cstdint>

#include "core/record/core_data.h"
#include "core/record/installable_options.h"

template <class Dt>
constexpr const Dt& PdMember(const PdCoreData& record, const PdInstallableOptions& options) {
  if constexpr (PdInstallableOption<Dt>)
    return options.Member<Dt>();
  else
    return record.Member<Dt>();
}

// A choice, an installed unit, a number or a text. A null text equals nothing.
template <class Dt>
constexpr bool PdIsEqual(const Dt& member, typename Dt::Value_t value) {
  return member == value;
}

// Whether a coded text holds the code of an option. An index beyond the options equals nothing.
template <PdCodedTextSetting Dt, std::integral Index>
bool PdIsEqual(const Dt& member, Index option) {
  const auto index = static_cast<std::uint32_t>(option);
  return index < Dt::sc_definition.OptionCount() &&
         member == Dt::sc_definition.options[index].codes.GetFirstAvailablePdlCode();
}

// Without installed options no unit equals anything, not even None.
template <class Dt, class Choice>
requires std::same_as<Dt, PdSettingOf<Choice>>
constexpr bool PdIsEqual(const PdCoreData& record, const PdInstallableOptions* options,
                         Choice value) {
  if constexpr (PdInstallableOption<Dt>)
    return options && options->Member<Dt>() == value;
  else if constexpr (PdCodedTextSetting<Dt>)
    return PdIsEqual(record.Member<Dt>(), static_cast<std::uint32_t>(value));
  else
    return PdIsEqual(record.Member<Dt>(), static_cast<typename Dt::Value_t>(value));
}

// The default that the definition states, which the default record need not hold.
template <PdChoiceSetting Dt>
constexpr bool IsEqualToDefault(typename Dt::CoreData_t value,
                                const PdEnumFeature& definition = Dt::sc_definition) {
  return value == definition.defaultOption;
}
