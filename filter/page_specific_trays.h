// The per-page entries of a job as the printer is told of them.
#pragma once

#include "core/record/core_data.h"
#include "core/record/list_values.h"

enum class PdPerPageUse_e {
  // Page numbers count the inserted tab sheets too, and entries that print alike are one.
  kPjl,
  // Page numbers are the document's; a tab after a page is a tab before the next.
  kPostScript,
};

// The entries that the job's layout and finishing allow. Every inserted tab is an entry of its own,
// and every tab has its tray and its position.
PdPerPageList_t PdGetPageSpecificTrays(const PdCoreData& record, PdPerPageUse_e use);
