// From a stored value to the text that one of the printer's languages expects for it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/features/feature_types.h"

// The code, null if there is none in the language, and whether it stands for the value that was
// asked about and not for the definition's default.
using PdPdlCode_t = std::pair<const char*, bool>;

// For an option's index, a choice or a bool. A value that is no option gives the default's code.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
constexpr PdPdlCode_t GetPdlCode4Enums(const PdEnumFeature& definition, T value,
                                       PdPdlLanguages::PdlLanguage_e language) {
  // A negative value comes to lie beyond the options.
  const auto index = static_cast<std::uint32_t>(value);
  return {definition.Option(index).codes.GetPdlCode(language), index < definition.OptionCount()};
}

// A coded text is its own code, if its setting has a keyword in the language. A null text gives the
// default's code.
PdPdlCode_t GetPdlCode4Enums(const PdEnumFeature& definition, const char* text,
                             PdPdlLanguages::PdlLanguage_e language);

// Of decimal numbers in ascending order, the one nearest to the value; of two as near, the larger.
// Empty if there are fewer than two, or if the search meets one that is no number.
std::string FindNearestValue(std::span<const char* const> choices, std::int64_t value);
