// The names of settings, options and units in the driver's nine languages. A text is named by its
// localisation id, which is its row in texts.def.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "core/features/features.h"

// Never null, and valid for the life of the process. An id beyond the table, such as gc_noLabel,
// gives the empty text; a language that the driver does not speak gives English.
const wchar_t* LocalizeFeature(PdLanguage_e language, unsigned long localizationId);

// The same text in UTF-8, paired with `usable`, which is handed back as it came.
std::pair<const std::string, bool> DoLocalize(PdLanguage_e language, unsigned long localizationId,
                                              bool usable = true);

// The name of an option in UTF-8, or the empty text for an index beyond the options.
template <std::unsigned_integral T>
std::pair<const std::string, bool> GetLocalizedOption(PdLanguage_e language,
                                                      const PdEnumFeature& definition, T index) {
  const bool exists = index < definition.OptionCount();
  return DoLocalize(language, exists ? definition.options[index].localizationId : gc_noLabel);
}
