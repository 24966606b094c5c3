#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>

extern "C" {
#include <sys/pidfd.h>
}

namespace platform {
namespace {

class SpawnSettings {
 public:
  SpawnSettings() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    sigset_t signals;
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes_, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes_, &signals);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  ~SpawnSettings() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }

  // Like posix_spawn, these give 0 or an error number.
  int SetStream(int stream, int source) {
    if (source == gc_inheritedStream) return 0;
    if (source == gc_nullStream)
      return posix_spawn_file_actions_addopen(&actions_, stream, "/dev/null", O_RDWR, 0);
    // The source may itself be a standard stream, which an earlier action would replace.
    auto& copy = copies_[stream] = FileDescriptor(fcntl(source, F_DUPFD_CLOEXEC, sc_streamCount));
    return copy ? posix_spawn_file_actions_adddup2(&actions_, copy.Get(), stream) : errno;
  }

  int Spawn(pid_t& id, char* const* arguments, char* const* environment) {
    const int error = posix_spawn_file_actions_addclosefrom_np(&actions_, sc_streamCount);
    if (error) return error;
    return posix_spawn(&id, arguments[0], &actions_, &attributes_, arguments, environment);
  }

 private:
  static constexpr int sc_streamCount = 3;

  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
  std::array<FileDescriptor, sc_streamCount> copies_;
};

std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::optional<pid_t> Spawn(Command command) {
  command.arguments.insert(command.arguments.begin(), command.path);
  SpawnSettings settings;
  pid_t id = 0;
  int error = settings.SetStream(STDIN_FILENO, command.input);
  if (!error) error = settings.SetStream(STDOUT_FILENO, command.output);
  if (!error) error = settings.SetStream(STDERR_FILENO, command.error);
  if (!error)
    error = settings.Spawn(id, NullTerminated(command.arguments).data(),
                           NullTerminated(command.environment).data());
  if (!error) return id;
  errno = error;
  return std::nullopt;
}

}  // namespace

std::optional<Process> Process::Start(const Command& command) {
  const auto id = Spawn(command);
  if (!id) return std::nullopt;
  if (FileDescriptor watch{pidfd_open(*id, 0)}) return Process(*id, std::move(watch));
  // A host that reaps every child may have been quicker: report the end at once.
  if (errno == ESRCH) return Process(*id, FileDescriptor(eventfd(1, EFD_CLOEXEC)));

  // Whoever waited for a program that cannot be watched would wait for ever.
  const int error = errno;
  kill(*id, SIGKILL);
  RetryOnInterrupt([&] { return waitpid(*id, nullptr, 0); });
  errno = error;
  return std::nullopt;
}

Process& Process::operator=(Process other) noexcept {
  std::swap(id_, other.id_);
  std::swap(exitDescriptor_, other.exitDescriptor_);
  std::swap(status_, other.status_);
  return *this;
}

Process::~Process() { Wait(std::chrono::milliseconds::zero()); }

std::optional<int> Process::Wait(std::chrono::milliseconds limit) {
  if (status_ || !exitDescriptor_) return status_;
  pollfd watch{ExitDescriptor(), POLLIN, 0};
  if (RetryOnInterrupt([&] { return poll(&watch, 1, static_cast<int>(limit.count())); }) <= 0)
    return std::nullopt;
  siginfo_t end{};
  RetryOnInterrupt([&] { return waitid(P_PIDFD, ExitDescriptor(), &end, WEXITED); });
  return status_ = end.si_code == CLD_EXITED ? end.si_status : sc_noExitStatus;
}

void Process::Signal(int signal) const { pidfd_send_signal(ExitDescriptor(), signal, nullptr, 0); }

bool StartWithoutWaiting(const Command& command) { return Spawn(command).has_value(); }

std::string ProgramFolder() {
  std::array<char, PATH_MAX> path{};
  if (readlink("/proc/self/exe", path.data(), path.size() - 1) < 0) return {};
  const std::string program = path.data();
  return program.substr(0, program.rfind('/'));
}

}  // namespace platform
