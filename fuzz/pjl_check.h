// What holds for the PJL header of any job.
#pragma once

#include "core/record/core_data.h"

// Aborts if a text of the record breaks out of its value or its line.
void CheckPjlHeader(const PdCoreData& record);
