// The relay between one peer and the settings program that is started for it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/event_loop.h"
#include "platform/peer_listener.h"
#include "platform/process.h"

struct Question;

// Serves its program's requests one at a time, as a thread would, but from the event loop: while it
// waits for its peer, the other relays go on.
class UiThread {
 public:
  // `onDeparture` is called when the settings program hangs up or ends.
  UiThread(std::unique_ptr<platform::PeerConnection> xpcConnection,
           std::function<void()> onDeparture);
  UiThread(const UiThread&) = delete;

  // Opens the service for the settings program and starts the program. A failure leaves the relay
  // as it was; after a success, further starts are ignored.
  void StartUi();

  // Dropped unless the settings program has a delegate.
  void raiseUI(GVariant* arguments) const;

  // The peer and the settings program have both gone.
  bool IsDeserted() const;

 private:
  bool OpenService(const std::string& name);
  bool LaunchProgram(const std::string& serviceName);
  void setUiPid(pid_t program) const;
  void shouldMakeNewConnection(std::unique_ptr<platform::PeerConnection> connection);
  void ServeRequests();
  void Ask(const Question& question, GVariant* arguments);
  void Tell(const platform::IncomingCall& request);
  void setDelegate(GVariant* arguments);

  std::unique_ptr<platform::PeerConnection> xpcConnection_;
  std::function<void()> onDeparture_;
  std::unique_ptr<platform::PeerListener> serviceConnection_;
  std::unique_ptr<platform::PeerConnection> clientConnection_;
  std::string clientDelegate_;
  // The first one is waiting for the peer's reply, and the others for their turn.
  std::deque<platform::IncomingCall> requests_;
  std::optional<platform::Process> program_;
  platform::PendingEvent programEnd_;
};
