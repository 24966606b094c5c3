// Any record, told as edits to the default one. Mutations of the record's own bytes would spoil its
// version or be lost in the zeros of its texts and blocks; those of an edit land on a setting.
#pragma once

#include <string_view>

#include "core/record/core_data.h"

// The result has yet to be verified.
PdCoreData MakeEditedRecord(std::string_view edits);
