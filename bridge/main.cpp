// The bridge service: starts the settings program for a sandboxed dialog extension, and relays
// between the two. It serves until the system ends it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bridge/xpc_main.h"
#include "platform/listening_socket.h"
#include "platform/system_log.h"

namespace {

platform::FileDescriptor OpenServiceSocket() {
  if (auto socket = platform::TakeActivationSocket()) return socket;
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  if (!folder || !*folder) {
    std::fputs("XDG_RUNTIME_DIR is not set\n", stderr);
    return {};
  }
  const auto path = std::string(folder) + "/ui-bridge-service";
  auto socket = platform::ListenAtPath(path);
  if (!socket) std::perror(path.c_str());
  return socket;
}

}  // namespace

int main() {
  platform::CopySystemLogToStandardError();
  platform::KeepMessagesOutOfTheLog();
  XPCMain service;
  const auto listener = platform::PeerListener::Open(
      OpenServiceSocket(),
      {[&](auto connection) { service.shouldAcceptNewConnection(std::move(connection)); }});
  if (!listener) return EXIT_FAILURE;
  platform::RunEventLoop();
}
