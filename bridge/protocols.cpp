#include "bridge/protocols.h"

#include <string>

namespace {

constexpr char sc_description[] =
#include "ui-bridge-service.xml.inc"
    ;

GDBusInterfaceInfo& FindInterface(const char* protocol) {
  static auto* const s_node = g_dbus_node_info_new_for_xml(sc_description, nullptr);
  const auto name = std::string("com.marov.vrex.qan8843_219_") + protocol;
  return *g_dbus_node_info_lookup_interface(s_node, name.c_str());
}

}  // namespace

const BridgeProtocols& GetBridgeProtocols() {
  static const BridgeProtocols s_protocols{
      FindInterface("xpc_client_protocol"), FindInterface("xpc_server_protocol"),
      FindInterface("server_protocol"), FindInterface("client_protocol")};
  return s_protocols;
}
