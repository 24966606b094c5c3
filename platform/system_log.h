// The system log.
#pragma once

#include <string_view>

namespace platform {

void SystemLog(std::string_view line);

// For a program's `main`: later lines also go to standard error, unless that is the log already.
void CopySystemLogToStandardError();

}  // namespace platform
