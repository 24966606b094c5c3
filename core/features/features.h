// The definition gc_df<Name> of every setting, installable unit and preference, and the type
// Pd<Name>_e of every choice. The entries are in catalogue/, in four forms:
//
//   PD_CHOICE_FEATURE(Name, label, codes, default, (Option, label, codes)(...)..., further values)
//   PD_OPEN_FEATURE(Name, label, codes, values)    a choice that lists no options
//   PD_NUMBER_FEATURE(Name, label, codes, T, presentation, fields of PdRangeFeature)
//   PD_TEXT_FEATURE(Name, label, codes, default)
//
// A label is a row of the table of texts, codes come from a factory of PdPdlLanguages and the
// presentation from one of PdRangeOptions. An option's row gives both its entry in the definition
// and its enumerator, k<Option>. Further values are enumerators beyond the options.
//
// The record stores an option by its position, and the record version covers the names and order
// of the options, and the scales.
#pragma once

#include <cstdint>

#include "core/features/feature_types.h"

// Two macros take a list's rows in turn, each leaving the other's name in front of the next row.
// PD_ROWS pastes _END to the name that is left over after the last row, which removes it.
#define PD_ROWS(...) PD_END_ROWS(__VA_ARGS__)
#define PD_END_ROWS(...) __VA_ARGS__##_END
#define PD_VALUE(Option, label, codes) k##Option, PD_NEXT_VALUE
#define PD_NEXT_VALUE(Option, label, codes) k##Option, PD_VALUE
#define PD_VALUE_END
#define PD_NEXT_VALUE_END
#define PD_OPTION(Option, label, codes) {label, #Option, PdPdlLanguages::codes}, PD_NEXT_OPTION
#define PD_NEXT_OPTION(Option, label, codes) {label, #Option, PdPdlLanguages::codes}, PD_OPTION
#define PD_OPTION_END
#define PD_NEXT_OPTION_END

#define PD_CHOICE_FEATURE(Name, label, codes, defaultChoice, rows, ...)                        \
  enum class Pd##Name##_e : std::uint32_t{PD_ROWS(PD_VALUE rows) __VA_ARGS__};                 \
  inline constexpr PdEnumFeature::FeatureOption gc_optionsOf##Name[]{PD_ROWS(PD_OPTION rows)}; \
  inline constexpr PdEnumFeature gc_df##Name{                                                  \
      PdPdlLanguages::codes, label, static_cast<std::uint8_t>(Pd##Name##_e::defaultChoice),    \
      gc_optionsOf##Name};

#define PD_OPEN_FEATURE(Name, label, codes, ...)        \
  enum class Pd##Name##_e : std::uint32_t{__VA_ARGS__}; \
  inline constexpr PdEnumFeature gc_df##Name{PdPdlLanguages::codes, label};

#define PD_NUMBER_FEATURE(Name, label, settingCodes, T, presentation, ...)              \
  inline constexpr PdRangeFeature<T> gc_df##Name{.codes = PdPdlLanguages::settingCodes, \
                                                 .localizationId = label,               \
                                                 __VA_ARGS__,                           \
                                                 .rangeOptions = PdRangeOptions::presentation};

#define PD_TEXT_FEATURE(Name, label, codes, defaultText) \
  inline constexpr PdStringFeature gc_df##Name{PdPdlLanguages::codes, label, defaultText};

// The options of a tick box, and their usual spellings.
#define PD_FALSE_TRUE(off, on) (False, gc_noLabel, off)(True, gc_noLabel, on)
#define PD_SWITCH PD_FALSE_TRUE(NoLanguage(), NoLanguage())
#define PD_PPD_SWITCH PD_FALSE_TRUE(Ppd("False"), Ppd("True"))
#define PD_PJL_SWITCH PD_FALSE_TRUE(Pjl("OFF"), Pjl("ON"))
#define PD_PPD_PJL_SWITCH PD_FALSE_TRUE(PpdAndPjl("False", "OFF"), PpdAndPjl("True", "ON"))

// The PPD lists every value of these two numbers as a choice.
inline constexpr const char* gc_numLinesPpdCodes[] = {"1", "2", "3", "4", "5"};
inline constexpr const char* gc_jobCharSizePpdCodes[] = {
    "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
    "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25",
    "26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36"};

#include "core/features/catalogue.def"

#undef PD_ROWS
#undef PD_END_ROWS
#undef PD_VALUE
#undef PD_NEXT_VALUE
#undef PD_VALUE_END
#undef PD_NEXT_VALUE_END
#undef PD_OPTION
#undef PD_NEXT_OPTION
#undef PD_OPTION_END
#undef PD_NEXT_OPTION_END
#undef PD_FALSE_TRUE
#undef PD_SWITCH
#undef PD_PPD_SWITCH
#undef PD_PJL_SWITCH
#undef PD_PPD_PJL_SWITCH
