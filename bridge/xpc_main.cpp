#include "bridge/xpc_main.h"

#include "bridge/protocols.h"

using platform::IncomingCall;

void XPCMain::shouldAcceptNewConnection(std::unique_ptr<platform::PeerConnection> connection) {
  const auto onDeparture = [this] { FreeDesertedRelaysSoon(); };
  connection->Resume(
      GetBridgeProtocols().xpcClient, [this](IncomingCall call) { Serve(std::move(call)); },
      onDeparture);
  relays_.push_back(std::make_shared<UiThread>(std::move(connection), onDeparture));
  currentRelay_ = relays_.back();
}

// The peer is answered first, and never learns whether its wish came true.
void XPCMain::Serve(IncomingCall call) {
  const bool isStart = call.Method() == "startXpcService";
  const platform::Values arguments(g_variant_ref(call.Arguments()));
  std::move(call).Answer();
  if (isStart)
    startXpcService();
  else
    raiseUI(arguments.get());
}

void XPCMain::startXpcService() {
  if (const auto relay = currentRelay_.lock()) relay->StartUi();
}

void XPCMain::raiseUI(GVariant* arguments) {
  if (const auto relay = currentRelay_.lock()) relay->raiseUI(arguments);
}

// Not at once: the relay that reports a departure is still running.
void XPCMain::FreeDesertedRelaysSoon() {
  sweep_ = platform::PendingEvent::WhenIdle(
      [this] { std::erase_if(relays_, [](const auto& relay) { return relay->IsDeserted(); }); });
}
