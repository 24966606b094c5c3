// The service's half of the greeting with which a D-Bus client opens its connection. It is read in
// the event loop, so that a client that stalls or hangs holds up no other, and it has a deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/event_loop.h"
#include "platform/glib_pointer.h"

namespace platform {

class PeerHandshake {
 public:
  // A connection that still holds its messages back, or null when the client broke off, broke the
  // rules or took too long; its socket is then closed once the handshake is destroyed.
  using Handler = std::function<void(GLibPointer<GDBusConnection>)>;

  // A client's library greets in a few milliseconds; one that takes longer has hung.
  static constexpr std::chrono::seconds sc_limit{2};

  // `user` is the client's, as the kernel gives it: the client may claim no other. `onEnd` is
  // called once, from the event loop, unless the handshake is destroyed first; it may destroy it.
  PeerHandshake(GLibPointer<GSocketConnection> stream, uid_t user, Handler onEnd);
  PeerHandshake(const PeerHandshake&) = delete;

 private:
  enum class Stage_e { kGreeting, kMechanism, kIdentity, kBegin };

  void AwaitLine();
  void ReadLine();
  std::optional<std::string> Answer(std::string_view line);
  std::string Identify(std::string_view claim);
  std::string Reject();
  bool Send(std::string_view reply) const;
  void End(bool admitted);

  GLibPointer<GSocketConnection> stream_;
  int socket_;
  std::string identity_;
  Handler onEnd_;
  Stage_e stage_ = Stage_e::kGreeting;
  std::string line_;
  PendingEvent readable_;
  PendingEvent deadline_;
};

}  // namespace platform
