#include "tests/support/programs.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

namespace {

platform::Process StartTiedToTheTest(platform::Command command) {
  command.arguments.insert(command.arguments.begin(), {"--pdeathsig", "KILL", command.path});
  command.path = "/usr/bin/setpriv";
  return platform::Process::Start(command).value();
}

platform::FileDescriptor MemoryFile(std::string_view content = {}) {
  platform::FileDescriptor file(memfd_create("stream", MFD_CLOEXEC));
  platform::WriteAll(file.Get(), content);
  lseek(file.Get(), 0, SEEK_SET);
  return file;
}

std::string ContentOf(const platform::FileDescriptor& file) {
  lseek(file.Get(), 0, SEEK_SET);
  std::string content;
  std::array<char, 65536> buffer;
  while (const auto count = platform::ReadSome(file.Get(), buffer).value_or(0))
    content.append(buffer.data(), count);
  return content;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + gc_patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

BackgroundProgram::BackgroundProgram(platform::Command command)
    : process_(StartTiedToTheTest(std::move(command))) {}

BackgroundProgram::~BackgroundProgram() {
  process_.Signal(SIGKILL);
  process_.Wait(gc_patience);
}

ProgramResult RunProgram(platform::Command command, std::string_view input) {
  const auto inputFile = MemoryFile(input), outputFile = MemoryFile(), errorFile = MemoryFile();
  command.input = inputFile.Get();
  command.output = outputFile.Get();
  command.error = errorFile.Get();
  const auto status = BackgroundProgram(std::move(command))->Wait(gc_patience);
  return {status.value_or(platform::Process::sc_noExitStatus), ContentOf(outputFile),
          ContentOf(errorFile)};
}
