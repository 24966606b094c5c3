// Making the options of a job, and reading what the filter wrote as the printer would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/record/core_data.h"

// The options under which the print dialog stores the record, each as "name=value".
std::vector<std::string> RecordOptions(const PdCoreData& record);

// The same as one options argument, ending in a space.
std::string RecordArgument(const PdCoreData& record);

// The Base64 value of a comment, joined from its lines and decoded.
std::string DecodeComment(std::string_view job, std::string_view key);

// Throws when the job carries no usable record.
PdCoreData RecordIn(std::string_view job);

std::string ReadFile(const std::string& path);
