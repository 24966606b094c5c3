// The default record, of which every new record is a copy.
#pragma once

#include <string>

#include "core/localization/language.h"
#include "core/record/core_data.h"

// Built on first use and the same for the rest of the process. Its paper sizes follow the user's
// measuring unit and its tab fonts the user's language, so the job filter's can differ from the
// dialog extension's.
const PdCoreData& PdGetCoreDefaults();

// The PostScript name of a font in which tabs can be labelled in the language.
std::string PdGetDefaultTabFont(PdLanguage_e language);
