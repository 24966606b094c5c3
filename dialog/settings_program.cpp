#include "dialog/settings_program.h"

#include <sys/ioctl.h>

#include <array>
#include <csignal>
#include <stdexcept>

#include "dialog/drop_exceptions.h"
#include "utility/mv_identity.h"

namespace {

// With it, a write to a program that has closed its input fails without ending the application.
// Unlike an ignored signal, a handled one is not passed on to the application's other children.
void SigPipeHandler(int) {}

void InstallSigPipeHandler() {
  struct sigaction action {};
  action.sa_handler = SigPipeHandler;
  action.sa_flags = SA_RESTART;
  sigaction(SIGPIPE, &action, nullptr);
}

platform::Pipe OpenPipeOrThrow() {
  auto pipe = platform::OpenPipe();
  if (!pipe) throw std::runtime_error("Failed to initialize pipe communication.");
  return std::move(*pipe);
}

class ModalSession {
 public:
  explicit ModalSession(platform::ModalPanel& panel) : panel_(panel) { panel_.BeginModal(); }
  ModalSession(const ModalSession&) = delete;
  ~ModalSession() { panel_.EndModal(); }

 private:
  platform::ModalPanel& panel_;
};

}  // namespace

SettingsProgram::SettingsProgram(std::string path, std::vector<std::string> environment,
                                 PipeOperationHandler& handler)
    : connectionName_(MvMakeConnectionName()),
      input_(OpenPipeOrThrow()),
      output_(OpenPipeOrThrow()),
      process_(Launch(std::move(path), std::move(environment))),
      channel_(connectionName_, handler, input_.writeEnd.Get(), process_.ExitDescriptor()) {
  input_.readEnd.Close();
  output_.writeEnd.Close();
}

SettingsProgram::~SettingsProgram() {
  process_.Signal(SIGKILL);
  process_.Wait();
}

platform::Process SettingsProgram::Launch(std::string path,
                                          std::vector<std::string> environment) const {
  InstallSigPipeHandler();
  environment.insert(environment.begin(), gc_connectionVariable + ('=' + connectionName_));
  return platform::Process::Start({.path = std::move(path),
                                   .environment = std::move(environment),
                                   .input = input_.readEnd.Get(),
                                   .output = output_.writeEnd.Get(),
                                   .error = platform::gc_inheritedStream})
      .value();
}

void SettingsProgram::RunModally(platform::ModalPanel& modalPanel, const NoticeObserver& observer) {
  const ModalSession session(modalPanel);
  std::array<pollfd, 2> watched{
      {{process_.ExitDescriptor(), POLLIN, 0}, {output_.readEnd.Get(), POLLIN, 0}}};
  auto& [end, output] = watched;

  while (!end.revents) {
    // Output that is ready and yet holds nothing has been closed; only the end is left to wait for.
    if (output.revents && !TakeWaitingOutput()) output.fd = -1;
    const auto notice = modalPanel.HandleNextEvent(watched);
    if (notice != platform::AppNotice_e::kNone) DropExceptions([&] { observer(notice); });
    platform::RetryOnInterrupt([&] { return poll(watched.data(), watched.size(), 0); });
  }

  channel_.invalidate();
  TakeWaitingOutput();
}

// Reading to the end of the stream instead would wait for any child to which the program has left
// its output.
bool SettingsProgram::TakeWaitingOutput() {
  int waiting = 0;
  if (ioctl(output_.readEnd.Get(), FIONREAD, &waiting) != 0 || waiting <= 0) return false;
  std::string bytes(static_cast<std::size_t>(waiting), '\0');
  bytes.resize(platform::ReadSome(output_.readEnd.Get(), bytes).value_or(0));
  channel_.dataAvailable(bytes);
  return !bytes.empty();
}
