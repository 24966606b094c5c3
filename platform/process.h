// Starting another program, without a shell, and seeing it end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_descriptor.h"

namespace platform {

// In place of a descriptor: the stream is /dev/null.
inline constexpr int gc_nullStream = -1;
// Likewise: the stream is the caller's own, or closed if the caller was started without it.
inline constexpr int gc_inheritedStream = -2;

// All that a program is given. It inherits no other variable or descriptor, and no ignored or
// blocked signal.
struct Command {
  std::string path;
  std::vector<std::string> arguments = {};    // those after the program's name
  std::vector<std::string> environment = {};  // each "NAME=value"
  int input = gc_nullStream;
  int output = gc_nullStream;
  int error = gc_nullStream;
};

// A started program. Destroying it reaps a program that has ended, and leaves any other running.
class Process {
 public:
  static constexpr std::chrono::milliseconds sc_noLimit{-1};
  // The program was ended by a signal, or the process that we live in has reaped it for us.
  static constexpr int sc_noExitStatus = -1;

  // Nothing when the program cannot be started (see errno).
  static std::optional<Process> Start(const Command& command);

  Process(Process&&) = default;
  Process& operator=(Process other) noexcept;
  ~Process();

  pid_t Id() const { return id_; }

  // Readable from the moment the program ends.
  int ExitDescriptor() const { return exitDescriptor_.Get(); }

  // Reaps the program and gives its exit status, or nothing if it still runs after `limit`.
  std::optional<int> Wait(std::chrono::milliseconds limit = sc_noLimit);

  // Can never reach another process that has since been given the same id.
  void Signal(int signal) const;

 private:
  Process(pid_t id, FileDescriptor exitDescriptor)
      : id_(id), exitDescriptor_(std::move(exitDescriptor)) {}

  pid_t id_;
  FileDescriptor exitDescriptor_;
  std::optional<int> status_;
};

// For a short-lived caller, after whose end the system reaps the program. False when it cannot be
// started (see errno).
bool StartWithoutWaiting(const Command& command);

// The absolute folder of the running program; empty if unknown.
std::string ProgramFolder();

}  // namespace platform
