// The job filter. The printing system runs it once for each job, to turn the job's PostScript and
// options into what the printer reads.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>

#include "filter/job_output.h"
#include "filter/job_settings.h"
#include "filter/pjl/pjl_header.h"
#include "filter/wake_on_lan.h"
#include "platform/file_descriptor.h"

namespace {

constexpr int sc_failure = 2;

// They follow the job's id, user, title and copies, none of which the filter needs.
constexpr std::size_t sc_optionsArgument = 5;
constexpr std::size_t sc_fileArgument = 6;

// The scheduler shows the line as the job's state. It must never quote the options, which hold the
// job's passwords.
int Fail(const std::string& reason) {
  platform::WriteAll(STDERR_FILENO, "ERROR: " + reason + '\n');
  return sc_failure;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

int Run(std::span<char*> arguments) {
  if (arguments.size() <= 1) {
    platform::WriteAll(STDOUT_FILENO, "R4.0.426\n");
    return sc_failure;
  }
  const bool namesFile = arguments.size() == sc_fileArgument + 1;
  if (!namesFile && arguments.size() != sc_optionsArgument + 1)
    return Fail("Usage: job-filter job-id user title copies options [file]");

  const platform::JobOptions options(arguments[sc_optionsArgument]);
  if (options.IsEmpty()) return Fail("The job has no options");

  platform::FileDescriptor file;
  if (namesFile) {
    file = platform::OpenForReading(arguments[sc_fileArgument]);
    if (!file) return Fail(std::string("Cannot open the job: ") + std::strerror(errno));
  }

  WakePrinter(Variable("PRINTER"));
  const JobSettings settings =
      ResolveJobSettings(options, platform::PpdFile::Open(Variable("PPD")));
  DscStream stream = MakeDscStream(settings);
  const auto failure = CopyJob(namesFile ? file.Get() : STDIN_FILENO, STDOUT_FILENO,
                               PdConvertToPjlHeader(settings.record), stream, gc_universalExit);
  return failure ? Fail(*failure) : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  // A write that fails must be reported, not end the filter by a signal.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Run(std::span(argv, argc));
  } catch (const std::bad_alloc&) {
    return Fail("Out of memory");
  }
}
