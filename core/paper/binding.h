// Which binding side suits a job, and which to fall back on.
#pragma once

#include "core/record/core_data.h"

// The record's own side if it suits the sheet's feed direction, else the best other one; kNotSet
// for a record without a valid orientation.
PdBinding_e PdGetBindingDefault(const PdCoreData& record);

// The top in place of a side; in place of the top, the side that staple and page order point to.
PdBinding_e PdGetBestOtherBindingSide(PdBinding_e binding, PdStaple_e staple, PdNUpCount_e nUpCount,
                                      PdLayout_e layout);
PdBinding_e PdGetBestOtherBindingSide(const PdCoreData& record);
