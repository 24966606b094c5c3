// A record's settings in the user's words, for the print dialog's summary.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/paper/regional_defaults.h"
#include "core/record/core_data.h"

// Pairs of a setting's name and its value, in UTF-8.
using PdSummary_t = std::vector<std::pair<std::string, std::string>>;

// Replaces `summary` with the choices and numbers that have a PPD keyword and can be put into
// words, in record order. The page size and the input slot are left to the caller. The record need
// not be verified: a choice beyond its options is shown as the default. `unit` is that of a custom
// paper size.
void PDConvertToSummary(const PdCoreData& coreData, PdSummary_t& summary, PdLanguage_e language,
                        PdMeasuringUnit_e unit = PdGetDefaultMeasuringUnit());
