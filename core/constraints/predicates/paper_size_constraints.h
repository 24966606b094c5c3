// Whether a sheet, fed the way that the job feeds it, suits a function of the printer.
#pragma once

#include "core/constraints/predicates/paper_size_lists.h"
#include "core/paper/final_page_size.h"
#include "core/record/core_data.h"
#include "core/record/list_values.h"

// A size that cannot be fed as asked, or not with its binding side where the finisher needs it, is
// allowed for no kind.
bool PdIsPageSizeAllowed(const PdFinalPageSize& size, PdPaperSizeConstraint_e kind,
                         const PdInstallableOptions* options);

// Feeding by the long edge turns the sheet, and kAuto tries it both ways. An empty size never fits.
bool IsSizeWithinBounds(const PdPaperSizeBounds& bounds, MvDimension size, PdFeedDir_e feedDir);

// In 1/1000 mm: the printer's own measurements where `pageSizes` has them, else the standard ones.
// 0 x 0 for the custom size.
MvDimension SafeGetPaperExtensions(const PdPageSizes_t* pageSizes, PdPageSize_e pageSize);

// Replaces the size of a per-page entry that `kind` refuses: by Letter if `size` is an inch size
// and Letter will do, else by A4 whether or not that will. If the body is of that size, the entry
// follows the body.
void SetBestSizeBasedOn(PdPageSize_e bodySize, const PdInstallableOptions* options,
                        PdPerPageEntry_t& entry, const PdFinalPageSize& size,
                        PdPaperSizeConstraint_e kind, const PdPageSizes_t* pageSizes);
