// The forms that are printed under some of the job's pages, as values for the job's header.
#pragma once

#include <string>
#include <vector>

#include "core/record/core_data.h"
#include "core/record/list_values.h"

// Decodes the record's forms into `forms` and appends texts of at most 256 characters, such as
// "3:1:1-2 7:1:4,6-8", to `texts`. False when `texts` then holds more than the printer's three.
bool PdFormatPageSpecificForms(const PdCoreData& record, PdFormList_t& forms,
                               std::vector<std::string>& texts);
