// One run of the settings program: its process, its two pipes, and the modal wait for its end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialog/pipe_communication.h"
#include "platform/print_dialog_host.h"
#include "platform/process.h"

class SettingsProgram {
 public:
  using NoticeObserver = std::function<void(platform::AppNotice_e)>;

  // Adds a new connection name to `environment`, and gives the program no other variable. Null when
  // the program cannot be started.
  static std::unique_ptr<SettingsProgram> Start(std::string path,
                                                std::vector<std::string> environment,
                                                PipeOperationHandler& handler);

  SettingsProgram(platform::Process process, platform::FileDescriptor input,
                  platform::FileDescriptor output, std::string_view connectionName,
                  PipeOperationHandler& handler);

  PipeCommunication& Channel() { return channel_; }

  // Blocks the print dialog until the program has ended, and meanwhile hands its messages to the
  // handler and the application's notices to `observer`. Messages that it wrote just before its end
  // are handled too, but not answered.
  void RunModally(platform::ModalPanel& modalPanel, const NoticeObserver& observer);

 private:
  // False when nothing was waiting.
  bool TakeWaitingOutput();

  platform::Process process_;
  platform::FileDescriptor input_;
  platform::FileDescriptor output_;
  PipeCommunication channel_;
};
