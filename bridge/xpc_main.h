// The service as its peers see it: a relay for each connection, of which the newest is in charge.
#pragma once

#include <memory>
#include <vector>

#include "bridge/ui_thread.h"

class XPCMain {
 public:
  // Refuses none of those that the listener has admitted.
  void shouldAcceptNewConnection(std::unique_ptr<platform::PeerConnection> connection);

 private:
  void Serve(platform::IncomingCall call);
  void startXpcService();
  void raiseUI(GVariant* arguments);
  void FreeDesertedRelaysSoon();

  std::vector<std::shared_ptr<UiThread>> relays_;
  std::weak_ptr<UiThread> currentRelay_;
  platform::PendingEvent sweep_;
};
