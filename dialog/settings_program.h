// One run of the settings program: its process, its two pipes, and the modal wait for its end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog/pipe_communication.h"
#include "platform/print_dialog_host.h"
#include "platform/process.h"

class SettingsProgram {
 public:
  using NoticeObserver = std::function<void(platform::AppNotice_e)>;

  // Starts the program with `environment`, a new connection name, and no other variable. Throws
  // when it cannot.
  SettingsProgram(std::string path, std::vector<std::string> environment,
                  PipeOperationHandler& handler);
  // Ends a program that is still running: the user's work in it could no longer reach the job.
  ~SettingsProgram();

  PipeCommunication& Channel() { return channel_; }

  // Blocks the print dialog until the program has ended, and meanwhile hands its messages to the
  // handler and the application's notices to `observer`. Messages that it wrote just before its end
  // are handled too, but not answered.
  void RunModally(platform::ModalPanel& modalPanel, const NoticeObserver& observer);

 private:
  platform::Process Launch(std::string path, std::vector<std::string> environment) const;
  // False when nothing was waiting.
  bool TakeWaitingOutput();

  const std::string connectionName_;
  platform::Pipe input_;
  platform::Pipe output_;
  platform::Process process_;
  PipeCommunication channel_;
};
