#include "dialog/settings_program.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <csignal>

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

class ModalSession {
 public:
  explicit ModalSession(platform::ModalPanel& panel) : panel_(panel) { panel_.BeginModal(); }
  ModalSession(const ModalSession&) = delete;
  ~ModalSession() { panel_.EndModal(); }

 private:
  platform::ModalPanel& panel_;
};

}  // namespace

std::unique_ptr<SettingsProgram> SettingsProgram::Start(std::string path,
                                                        std::vector<std::string> environment,
                                                        PipeOperationHandler& handler) {
  InstallSigPipeHandler();
  auto input = platform::OpenPipe();
  auto output = platform::OpenPipe();
  if (!input || !output) return nullptr;

  const std::string connectionName = MvMakeConnectionName();
  environment.insert(environment.begin(), gc_connectionVariable + ('=' + connectionName));
  auto process = platform::Process::Start({.path = std::move(path),
                                           .environment = std::move(environment),
                                           .input = input->readEnd.Get(),
                                           .output = output->writeEnd.Get(),
                                           .error = STDERR_FILENO});
  if (!process) return nullptr;
  return std::make_unique<SettingsProgram>(std::move(*process), std::move(input->writeEnd),
                                           std::move(output->readEnd), connectionName, handler);
}

SettingsProgram::SettingsProgram(platform::Process process, platform::FileDescriptor input,
                                 platform::FileDescriptor output, std::string_view connectionName,
                                 PipeOperationHandler& handler)
    : process_(std::move(process)),
      input_(std::move(input)),
      output_(std::move(output)),
      channel_(connectionName, handler, input_.Get(), process_.ExitDescriptor()) {}

void SettingsProgram::RunModally(platform::ModalPanel& modalPanel, const NoticeObserver& observer) {
  const ModalSession session(modalPanel);
  std::array<pollfd, 2> watched{
      {{process_.ExitDescriptor(), POLLIN, 0}, {output_.Get(), POLLIN, 0}}};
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
  if (ioctl(output_.Get(), FIONREAD, &waiting) != 0 || waiting <= 0) return false;
  std::string bytes(static_cast<std::size_t>(waiting), '\0');
  bytes.resize(platform::ReadSome(output_.Get(), bytes).value_or(0));
  channel_.dataAvailable(bytes);
  return !bytes.empty();
}
