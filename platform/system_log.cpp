#include "platform/system_log.h"

#include <syslog.h>

#include <cstdlib>

namespace platform {

void SystemLog(std::string_view line) {
  syslog(LOG_USER | LOG_NOTICE, "%.*s", static_cast<int>(line.size()), line.data());
}

void CopySystemLogToStandardError() {
  if (!std::getenv("JOURNAL_STREAM")) openlog(nullptr, LOG_PERROR, LOG_USER);
}

}  // namespace platform
