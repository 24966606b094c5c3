// Which built-in page size a paper of the print dialog is. This needs the table of texts, so the
// job filter must not call it.
#pragma once

#include <span>

#include "core/features/features.h"

// The size with this portrait width and height in points, or kCustom. Where several have them, the
// paper's name (which may be null) decides, else the first.
PdPageSize_e PdFindPageSizeForPaperExtensions(double width, double height,
                                              const wchar_t* paperName);

// The first candidate that bears this name in the language, or kCustom; without a name, the first
// candidate. kAutomatic tries the user's language and then all the others.
PdPageSize_e PdFindPageSizeForPaperName(const wchar_t* paperName,
                                        std::span<const PdPageSize_e> candidates,
                                        PdLanguage_e language);
