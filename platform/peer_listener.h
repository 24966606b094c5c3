// Accepts peers on a listening socket, and admits only those that run as our own user.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/file_descriptor.h"
#include "platform/peer_connection.h"
#include "platform/peer_handshake.h"

namespace platform {

// Handlers are called from the event loop, and never after the listener is destroyed.
class PeerListener {
 public:
  struct Handlers {
    // A peer of our own user that speaks D-Bus. To refuse it, drop the connection.
    std::function<void(std::unique_ptr<PeerConnection>)> onAdmitted;
    // Optional: everyone who knocks, before anything is decided, in words for the log.
    std::function<void(const std::string&)> onIncoming = {};
  };

  // Null when `socket` is none.
  static std::unique_ptr<PeerListener> Open(FileDescriptor socket, Handlers handlers);

  PeerListener(const PeerListener&) = delete;
  ~PeerListener();

 private:
  PeerListener(GSocket* socket, Handlers handlers);

  void Examine(GSocketConnection* stream);

  Handlers handlers_;
  GLibPointer<GSocketService> service_{g_socket_service_new()};
  // Each under way beside the others, so that no peer waits for another's.
  std::map<GSocketConnection*, PeerHandshake> handshakes_;
};

}  // namespace platform
