#include "platform/peer_listener.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<PeerListener> PeerListener::Open(FileDescriptor socket, Handlers handlers) {
  if (!socket) return nullptr;
  const GLibPointer<GSocket> adopted(g_socket_new_from_fd(socket.Release(), nullptr));
  if (!adopted) return nullptr;
  return std::unique_ptr<PeerListener>(new PeerListener(adopted.get(), std::move(handlers)));
}

PeerListener::PeerListener(GSocket* socket, Handlers handlers) : handlers_(std::move(handlers)) {
  const auto incoming =
      +[](GSocketService*, GSocketConnection* stream, GObject*, PeerListener* self) -> gboolean {
    self->Examine(stream);
    return true;
  };
  g_signal_connect(service_.get(), "incoming", G_CALLBACK(incoming), this);
  g_socket_listener_add_socket(G_SOCKET_LISTENER(service_.get()), socket, nullptr, nullptr);
}

PeerListener::~PeerListener() {
  g_signal_handlers_disconnect_by_data(service_.get(), this);
  g_socket_service_stop(service_.get());
  g_socket_listener_close(G_SOCKET_LISTENER(service_.get()));
}

void PeerListener::Examine(GSocketConnection* stream) {
  // The kernel vouches for the peer, so a stranger is gone before one byte of theirs is read.
  ucred peer{};
  socklen_t size = sizeof peer;
  const int socket = g_socket_get_fd(g_socket_connection_get_socket(stream));
  if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return;
  if (handlers_.onIncoming)
    handlers_.onIncoming("process " + std::to_string(peer.pid) + " of user " +
                         std::to_string(peer.uid));
  if (peer.uid != geteuid()) return;

  handshakes_.try_emplace(stream, Retain(stream), peer.uid, [this, stream](auto opened) {
    handshakes_.erase(stream);
    if (opened) handlers_.onAdmitted(std::make_unique<PeerConnection>(std::move(opened)));
  });
}

}  // namespace platform
