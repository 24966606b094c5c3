// One end of a connection to the bridge service, worked message by message: a stand-in for the peer
// or for the settings program. Values are written in GVariant's text form.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"
#include "platform/glib_pointer.h"

inline const std::string gc_protocolPrefix = "com.marov.vrex.qan8843_219_";

class StandIn {
 public:
  // Waits for the service to listen. Calls go to the interface `protocol`.
  StandIn(const std::string& address, const std::string& protocol);
  ~StandIn() { HangUp(); }

  void Send(const std::string& method, const std::string& arguments = "()");

  // The next message: "/object method(arguments)" for a call, which must fit the published
  // description, "(values)" for an answer, "error" for an error.
  std::string Receive();

  std::string Call(const std::string& method, const std::string& arguments = "()");

  // Replies with values, or "error", to the oldest call that expects a reply and has had none.
  void Reply(const std::string& values);

  // Puts bytes on the socket as they are.
  void SendRaw(std::string_view bytes);

  bool IsClosed() const { return g_dbus_connection_is_closed(connection_.get()); }
  void HangUp();

 private:
  using Message = platform::GLibPointer<GDBusMessage>;

  void Post(Message message);

  std::string interface_;
  platform::GLibPointer<GDBusConnection> connection_;
  platform::GLibPointer<GAsyncQueue, g_async_queue_unref> inbox_;
  std::deque<Message> unanswered_;
};

// A client that writes only what the test gives it, and reads nothing: one that has hung or has
// been stopped. The address is a StandIn's.
class MuteClient {
 public:
  explicit MuteClient(const std::string& address);

  void Write(std::string_view bytes) const;

  // Opens the connection as a D-Bus client would, and calls the method, without waiting for any
  // answer.
  void Call(const std::string& protocol, const std::string& method) const;

  // Takes what the service has sent so far, without waiting; whether it then hung up.
  bool IsClosed() const;

 private:
  platform::FileDescriptor socket_;
};
