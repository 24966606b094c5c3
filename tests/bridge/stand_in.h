// One end of a connection to the bridge service, worked message by message: a stand-in for the peer
// or for the settings program. Values are written in GVariant's text form.
#pragma once

#include <sys/types.h>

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

// A client that writes only what the test gives it, and reads only when the test asks: one that
// hangs, one that has been stopped, or one that greets as other D-Bus libraries do.
class RawClient {
 public:
  // Waits for the service to listen at a StandIn's address.
  explicit RawClient(const std::string& address);

  // The name of a user, as a D-Bus client claims it.
  static std::string Identity(uid_t user);

  void Write(std::string_view bytes) const;

  // Greets as a client of the test's user, and expects no answer.
  void Greet() const;

  // Calls the method without waiting for the answer.
  void Call(const std::string& protocol, const std::string& method) const;

  // The service's next line of greeting, without its line end.
  std::string ReadLine() const;

  // Takes what the service has sent so far, without waiting; whether it then hung up.
  bool IsClosed() const;

 private:
  platform::FileDescriptor socket_;
};
