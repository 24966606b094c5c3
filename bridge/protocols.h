// The four interfaces of ui-bridge-service.xml, which is built into the service.
#pragma once

#include <gio/gio.h>

struct BridgeProtocols {
  GDBusInterfaceInfo& xpcClient;  // what the peer asks of the service
  GDBusInterfaceInfo& xpcServer;  // what the service asks of the peer
  GDBusInterfaceInfo& server;     // what the settings program asks of the service
  GDBusInterfaceInfo& client;     // what the service asks of the program's delegate
};

const BridgeProtocols& GetBridgeProtocols();
