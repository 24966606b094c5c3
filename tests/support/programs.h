// Other programs in a test. No wait is endless, and none of them outlives the test.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/process.h"

// How long a test waits for what must happen, even on a loaded machine.
inline constexpr std::chrono::seconds gc_patience{30};

// Whether the condition came true in time.
bool WaitUntil(const std::function<bool()>& condition);

// Runs beside the test, and is killed at the end of the scope or when the test crashes. The
// command's path may also be the bare name of an installed program.
class BackgroundProgram {
 public:
  explicit BackgroundProgram(platform::Command command);
  ~BackgroundProgram();

  platform::Process* operator->() { return &process_; }

 private:
  platform::Process process_;
};

struct ProgramResult {
  int status;
  std::string output;
  std::string errors;
};

// Runs a command to its end, in place of whose streams it supplies its own.
ProgramResult RunProgram(platform::Command command, std::string_view input = {});
