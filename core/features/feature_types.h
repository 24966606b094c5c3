// The three kinds of definition, which say what a setting's stored value means.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/features/pdl_languages.h"

// A localisation id is a row of the table of texts; this one stands for no text.
inline constexpr unsigned long gc_noLabel = ~0UL;

// A choice: the record stores the index of one of the options.
struct PdEnumFeature {
  struct FeatureOption {
    unsigned long localizationId = gc_noLabel;
    const char* name = nullptr;
    PdPdlLanguages codes{};
  };

  constexpr std::uint32_t OptionCount() const { return static_cast<std::uint32_t>(options.size()); }

  // Any index may be asked for: one beyond the options gives the default option, and a definition
  // without options gives one that has no label, name or code.
  constexpr const FeatureOption& Option(std::uint32_t index) const {
    if (options.empty()) return sc_noOption;
    return options[index < options.size() ? index : defaultOption];
  }
  template <class Choice>
  requires std::is_enum_v<Choice>
  constexpr const FeatureOption& Option(Choice choice) const {
    return Option(static_cast<std::uint32_t>(choice));
  }

  static const FeatureOption sc_noOption;

  PdPdlLanguages codes;
  unsigned long localizationId;
  std::uint8_t defaultOption = 0;
  std::span<const FeatureOption> options{};
};

inline constexpr PdEnumFeature::FeatureOption PdEnumFeature::sc_noOption{};

// How the settings user interface presents a number.
struct PdRangeOptions {
  enum class PdRangeType_e : std::uint32_t { kNoUi, kCounting, kMeasuring };

  struct Unit {
    unsigned long localizationId = gc_noLabel;
    std::array<unsigned long, 3> presentation{1, 0, 0};
  };

  static constexpr PdRangeOptions NoUi() { return {PdRangeType_e::kNoUi, {}, {}}; }
  static constexpr PdRangeOptions Counting(unsigned long label, unsigned long first,
                                           unsigned long second, unsigned long third) {
    return {PdRangeType_e::kCounting, {label, {first, second, third}}, {}};
  }
  static constexpr PdRangeOptions Measuring(unsigned long mmLabel, unsigned long mmFirst,
                                            unsigned long mmSecond, unsigned long mmThird,
                                            unsigned long inchLabel, unsigned long inchFirst,
                                            unsigned long inchSecond, unsigned long inchThird) {
    return {PdRangeType_e::kMeasuring,
            {mmLabel, {mmFirst, mmSecond, mmThird}},
            {inchLabel, {inchFirst, inchSecond, inchThird}}};
  }

  PdRangeType_e kind;
  Unit firstUnit;   // of a count, or millimetres
  Unit secondUnit;  // inches
};

// A number. The limits and the default are in stored units.
template <class T>
struct PdRangeFeature {
  PdPdlLanguages codes;
  unsigned long localizationId;
  PdPdlFactors pdlFactors{1};
  T scale = 1;  // stored units to the unit shown: 10,000 for lengths, shown in millimetres
  T minimum;
  T maximum;
  T defaultValue;
  std::span<const char* const> ppdCodes{};  // the values that the PPD keyword accepts, ascending
  PdRangeOptions rangeOptions;
};

// A text, or a block of bytes.
struct PdStringFeature {
  PdPdlLanguages codes;
  unsigned long localizationId;
  const char* defaultText;  // null for the empty text
};
