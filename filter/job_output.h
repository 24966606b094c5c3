// Carries one job from the filter's input to its output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "filter/dsc_stream.h"

// Writes the header, the input as the stream rewrites it, and the footer; for an empty input,
// nothing. Returns why it failed, if it did.
[[nodiscard]] std::optional<std::string> CopyJob(int input, int output, std::string_view header,
                                                 DscStream& stream, std::string_view footer);
