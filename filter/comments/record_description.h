// The layout of the record as text, with which the printer can read a record without our
// definitions.
#pragma once

#include <string>

#include "core/features/feature_types.h"

// The Base64 of a zero-terminated text. Its words, each followed by a space, are "1", the record's
// version and size, and for each setting name:width:count:offset:signed:kind. The kind is "S" with
// the option names for a choice, "R" with the scale for a number, and "A" for an array.
std::string PdGetCoreDataDescription();

// Each option's name in lower case, after a colon.
std::string GetOptionNameList(const PdEnumFeature& definition);
