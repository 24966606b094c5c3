// The Unix sockets on which a service can listen. Each function gives no descriptor on failure.
#pragma once

#include <string>

#include "platform/file_descriptor.h"

namespace platform {

// Takes the place of a socket that a dead service has left behind, but of nothing else (see errno).
FileDescriptor ListenAtPath(const std::string& path);

// The name is in no folder, and is free again once the socket is closed.
FileDescriptor ListenAtAbstractName(const std::string& name);

// The socket that the service manager handed over when it started this process on demand.
FileDescriptor TakeActivationSocket();

}  // namespace platform
