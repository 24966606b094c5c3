// The guard for a record that is read back from the print settings or the job options.
#pragma once

#include "core/record/core_data.h"

// Replaces a record of another version by the default record; otherwise resets every setting that
// lies outside its definition. True if nothing had to change.
//
// Afterwards every text is terminated, but the byte blocks can still hold any bytes, and the
// choices that list no options (paper profiles, forms and the like) any value.
bool PdVerifyCoreData(PdCoreData& record);
