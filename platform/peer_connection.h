// Calls between two processes: D-Bus messages on a socket of their own, with no bus between them.
// Handlers are called from the event loop, and never after their connection is destroyed.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/glib_pointer.h"

namespace platform {

// The arguments of a call, or the values of its answer, as one tuple.
using Values = GLibPointer<GVariant, g_variant_unref>;

// Takes the format and arguments of g_variant_new.
template <class... Arguments>
Values MakeValues(const char* format, Arguments... arguments) {
  return Values(g_variant_ref_sink(g_variant_new(format, arguments...)));
}

// Where each side keeps its main object.
inline constexpr char gc_rootObject[] = "/";

// A call whose arguments fit the interface, and whose caller waits for the answer.
class IncomingCall {
 public:
  explicit IncomingCall(GDBusMethodInvocation* invocation) : invocation_(invocation) {}

  std::string_view Method() const;
  GVariant* Arguments() const;

  // This uses the call up.
  void Answer(GVariant* values = nullptr) &&;

 private:
  GLibPointer<GDBusMethodInvocation> invocation_;
};

struct RemoteMethod {
  const GDBusInterfaceInfo& interface;
  const char* name;
  const char* object = gc_rootObject;
};

// For a program's `main`: silences GLib's warnings, which quote every byte of a message that cannot
// be read, passwords and all.
void KeepMessagesOutOfTheLog();

// Closes the connection when it is destroyed, when the peer sends a malformed message, or when the
// peer leaves so much unread that it has plainly stopped reading: then it is treated as gone.
class PeerConnection {
 public:
  static constexpr std::chrono::milliseconds sc_noLimit{G_MAXINT};
  // What may wait to be written for a peer: a hundred records and more.
  static constexpr std::size_t sc_longestBacklog = std::size_t{4} << 20;

  // `connection` must still be holding its messages back.
  explicit PeerConnection(GLibPointer<GDBusConnection> connection);
  PeerConnection(const PeerConnection&) = delete;
  ~PeerConnection();

  // Offers `interface` as the root object and lets the peer's messages in. `onClosed` is
  // called at once for a peer that has left already, and may then be called again.
  void Resume(GDBusInterfaceInfo& interface, std::function<void(IncomingCall)> onCall,
              std::function<void()> onClosed);

  bool IsClosed() const;

  // Expects no answer, and reports no failure.
  void Notify(const RemoteMethod& method, GVariant* arguments) const;

  // `onAnswer` is given null when the peer goes away, answers with an error or with values of
  // another type, or lets `limit` pass. An answer that comes after that is dropped.
  void Call(const RemoteMethod& method, GVariant* arguments, const GVariantType* answerType,
            std::chrono::milliseconds limit, std::function<void(Values)> onAnswer) const;

 private:
  using Backlog = std::shared_ptr<std::atomic<std::size_t>>;

  void Queue(GVariant* arguments) const;

  GLibPointer<GDBusConnection> connection_;
  // What our calls hold of GIO's memory until they are written: counted here, and counted off by
  // GIO's writing thread, which may outlive this.
  Backlog backlog_ = std::make_shared<Backlog::element_type>(0);
  GLibPointer<GCancellable> destroyed_{g_cancellable_new()};
  unsigned rootObject_ = 0;
  std::function<void(IncomingCall)> onCall_;
  std::function<void()> onClosed_;
};

}  // namespace platform
