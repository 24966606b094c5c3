// The service as its peers see it: a relay for each connection, of which the newest is in charge.
#pragma once

#include <memory>
#include <vector>

#include "bridge/ui_thread.h"

class XPCMain {
 public:
  void Accept(std::unique_ptr<platform::PeerConnection> connection);

 private:
  void Serve(platform::IncomingCall call);
  void FreeDesertedRelaysSoon();

  std::vector<std::shared_ptr<UiThread>> relays_;
  std::weak_ptr<UiThread> currentRelay_;
  platform::PendingEvent sweep_;
};
