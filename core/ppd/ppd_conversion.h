// A record as the choices of the queue's PPD: the dialog extension marks them, and the job filter
// injects their PostScript.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/record/core_data.h"
#include "core/record/setting_reference.h"

// Each a main keyword and one of its choices.
using PdPpdPairs_t = std::vector<std::pair<std::string, std::string>>;

// Replaces `pairs` by those of the record, in record order and with the offset last. Page size and
// input slot are left to the print dialog, and a value for which the PPD has no choice gives no
// pair. With a filter, only the pairs that depend on a listed member of this very record are given.
void PdConvertToPpdCode(const PdCoreData& record, PdPpdPairs_t& pairs,
                        const PdDataTraitReferences_t* filter = nullptr);

struct PdPpdOption {
  std::string keyword;
  PdPpdPairs_t pairs;
};

// Replaces `options` by all that the conversion can give, in its order, with page size and input
// slot in their places.
void PdGetAllKnownPpdOptions(std::vector<PdPpdOption>& options);
