// Whether the job's layout and finishing leave room for per-page settings and tab sheets.
#pragma once

#include "core/record/core_data.h"

bool PdArePerPageSettingsGenerallyAllowed(const PdCoreData& record);

// A tab belongs to one page, so there are none where pages share a sheet.
bool PdAreTabsDisabled(const PdCoreData& record);

// Takes the finishing and the paper into account as well.
bool PdAreTabsGenerallyAllowed(const PdCoreData& record);

// Where the printer imposes several pages on a sheet, the only place between sheets that a page
// number can name is the one in front of the first.
bool PdAllowOnlyInsertBlankBefore1stPage(const PdCoreData& record);
