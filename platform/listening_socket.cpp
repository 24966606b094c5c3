#include "platform/listening_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

// A new socket that `attach`, which is bind or connect, has tied to the address.
FileDescriptor OpenSocket(std::string_view name, decltype(connect) attach) {
  sockaddr_un address{AF_UNIX, {}};
  if (name.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return {};
  }
  const auto length = offsetof(sockaddr_un, sun_path) + name.copy(address.sun_path, name.size());
  FileDescriptor result(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!result || attach(result.Get(), reinterpret_cast<sockaddr*>(&address), length) != 0)
    return {};
  return result;
}

FileDescriptor Listen(std::string_view name) {
  auto result = OpenSocket(name, bind);
  if (!result || listen(result.Get(), SOMAXCONN) != 0) return {};
  return result;
}

bool IsAbandonedSocket(const std::string& path) {
  struct stat file;
  return lstat(path.c_str(), &file) == 0 && S_ISSOCK(file.st_mode) && !OpenSocket(path, connect) &&
         errno == ECONNREFUSED;
}

bool VariableIs(const char* name, std::string_view expected) {
  const char* value = std::getenv(name);
  return value && value == expected;
}

}  // namespace

FileDescriptor ListenAtPath(const std::string& path) {
  if (IsAbandonedSocket(path)) unlink(path.c_str());
  return Listen(path);
}

FileDescriptor ListenAtAbstractName(const std::string& name) { return Listen('\0' + name); }

FileDescriptor TakeActivationSocket() {
  if (!VariableIs("LISTEN_PID", std::to_string(getpid())) || !VariableIs("LISTEN_FDS", "1"))
    return {};
  return FileDescriptor(STDERR_FILENO + 1);
}

}  // namespace platform
