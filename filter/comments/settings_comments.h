// The two header comments through which a job carries all its settings to the printer.
#pragma once

#include <string>
#include <string_view>

#include "core/record/core_data.h"

// The record in Base64, unchanged and so with its passwords, then the description of its layout.
std::string PdGetJobSettingsComments(const PdCoreData& record);

// Lines of at most 160 characters, each ended by CR LF. A full line is always continued, if need be
// by an empty one. An empty key gives no lines.
std::string FormatDscComment(std::string_view key, std::string_view value);
