#include "platform/peer_handshake.h"

#include <sys/socket.h>

#include <optional>
#include <utility>

#include "platform/file_descriptor.h"

namespace platform {
namespace {

// Far longer than a line of the one mechanism on offer, and far too short to fill the memory with.
constexpr std::size_t sc_longestLine = 16 * 1024;

std::string AsHex(std::string_view text) {
  constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : text) hex += {digits[c >> 4], digits[c & 0xF]};
  return hex;
}

// A command's first word, and what follows its space, if it has one.
std::pair<std::string_view, std::optional<std::string_view>> Split(std::string_view line) {
  const auto space = line.find(' ');
  if (space == line.npos) return {line, std::nullopt};
  return {line.substr(0, space), line.substr(space + 1)};
}

}  // namespace

PeerHandshake::PeerHandshake(GLibPointer<GSocketConnection> stream, uid_t user, Handler onEnd)
    : stream_(std::move(stream)),
      socket_(g_socket_get_fd(g_socket_connection_get_socket(stream_.get()))),
      identity_(AsHex(std::to_string(user))),
      onEnd_(std::move(onEnd)),
      deadline_(PendingEvent::After(sc_limit, [this] { End(false); })) {
  AwaitLine();
}

void PeerHandshake::AwaitLine() {
  readable_ = PendingEvent::WhenReadable(socket_, [this] { ReadLine(); });
}

// A byte at a time, so that nothing is taken of the messages that follow the greeting, and at most
// a line in one turn of the event loop.
void PeerHandshake::ReadLine() {
  for (;;) {
    char byte = 0;
    const auto count = RetryOnInterrupt([&] { return recv(socket_, &byte, 1, MSG_DONTWAIT); });
    if (count < 0 && errno == EAGAIN) return AwaitLine();
    if (count <= 0) return End(false);
    if (stage_ == Stage_e::kGreeting) {
      // Where other systems pass the client's credentials. The kernel has given them already.
      if (byte != '\0') return End(false);
      stage_ = Stage_e::kMechanism;
      continue;
    }
    line_ += byte;
    if (line_.ends_with("\r\n")) break;
    if (line_.size() > sc_longestLine) return End(false);
  }
  line_.resize(line_.size() - 2);
  const auto reply = Answer(std::exchange(line_, {}));
  if (!reply) return End(stage_ == Stage_e::kBegin);
  if (!Send(*reply)) return End(false);
  AwaitLine();
}

// As a D-Bus server answers each command; nothing when the client begins.
std::optional<std::string> PeerHandshake::Answer(std::string_view line) {
  const auto [command, argument] = Split(line);
  if (command == "BEGIN") return std::nullopt;
  if (command == "ERROR" || (command == "CANCEL" && stage_ != Stage_e::kMechanism)) return Reject();
  if (command == "AUTH" && stage_ == Stage_e::kMechanism) {
    const auto [mechanism, claim] = Split(argument.value_or(""));
    if (mechanism != "EXTERNAL") return Reject();
    if (!claim) {
      stage_ = Stage_e::kIdentity;
      return "DATA\r\n";
    }
    return Identify(*claim);
  }
  if (command == "DATA" && stage_ == Stage_e::kIdentity) return Identify(argument.value_or(""));
  return "ERROR\r\n";
}

// A client that claims no user is the one that the kernel names.
std::string PeerHandshake::Identify(std::string_view claim) {
  if (!claim.empty() && claim != identity_) return Reject();
  stage_ = Stage_e::kBegin;
  const GLibPointer<char, g_free> guid(g_dbus_generate_guid());
  return std::string("OK ") + guid.get() + "\r\n";
}

std::string PeerHandshake::Reject() {
  stage_ = Stage_e::kMechanism;
  return "REJECTED EXTERNAL\r\n";
}

// A client that does not read its answers gets no more of them.
bool PeerHandshake::Send(std::string_view reply) const {
  return RetryOnInterrupt([&] {
           return send(socket_, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
         }) == static_cast<ssize_t>(reply.size());
}

void PeerHandshake::End(bool admitted) {
  GLibPointer<GDBusConnection> connection;
  // The greeting is over, so GIO has nothing left to wait for.
  if (admitted)
    connection.reset(g_dbus_connection_new_sync(G_IO_STREAM(stream_.get()), nullptr,
                                                G_DBUS_CONNECTION_FLAGS_DELAY_MESSAGE_PROCESSING,
                                                nullptr, nullptr, nullptr));
  readable_ = {};
  deadline_ = {};
  std::exchange(onEnd_, {})(std::move(connection));
}

}  // namespace platform
