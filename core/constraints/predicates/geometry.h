// What the size of the document's pages, held against the paper they are printed on, still allows.
#pragma once

#include "core/constraints/predicates/printer_data.h"
#include "core/paper/final_page_size.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// Full bleed needs paper that is larger than the imposed and zoomed pages all round.
bool PdIsFullBleedAllowed(const PdCoreData& record, const PdFinalPageSize& finalSize,
                          PdConstraintsMode_e mode);

// Postcard full bleed needs a page that is little larger than a postcard, and a line that cards can
// pass.
bool PdIsPostcardFullBleedAllowed(const PdCoreData& record, const PdFinalPageSize& finalSize,
                                  const PdInstallableOptions* options, PdConstraintsMode_e mode);

// The page can be moved on the paper if it is smaller in at least one direction.
bool PdIsPrintPositionAllowed(const PdCoreData& record, const PdFinalPageSize& finalSize,
                              PdConstraintsMode_e mode);
