#include "tests/bridge/stand_in.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "tests/support/programs.h"

namespace {

using platform::GLibPointer;

void SetBody(GDBusMessage* message, const std::string& text) {
  const GLibPointer<GVariant, g_variant_unref> body(
      g_variant_parse(nullptr, text.c_str(), nullptr, nullptr, nullptr));
  if (!body) throw std::invalid_argument(text);
  g_dbus_message_set_body(message, body.get());
}

std::string BodyOf(GDBusMessage* message) {
  auto* body = g_dbus_message_get_body(message);
  return body ? GLibPointer<char, g_free>(g_variant_print(body, true)).get() : "()";
}

bool FitsDescription(GDBusMessage* call) {
  std::string xml;
  std::getline(std::ifstream(BRIDGE_DESCRIPTION), xml, '\0');
  const GLibPointer<GDBusNodeInfo, g_dbus_node_info_unref> node(
      g_dbus_node_info_new_for_xml(xml.c_str(), nullptr));
  auto* interface =
      g_dbus_node_info_lookup_interface(node.get(), g_dbus_message_get_interface(call));
  if (!interface) return false;
  auto* method = g_dbus_interface_info_lookup_method(interface, g_dbus_message_get_member(call));
  if (!method) return false;
  std::string signature;
  for (auto** argument = method->in_args; argument && *argument; ++argument)
    signature += (*argument)->signature;
  return signature == g_dbus_message_get_signature(call);
}

GDBusMessage* Intercept(GDBusConnection*, GDBusMessage* message, gboolean incoming, void* inbox) {
  if (!incoming) return message;
  g_async_queue_push(static_cast<GAsyncQueue*>(inbox), message);
  return nullptr;
}

}  // namespace

StandIn::StandIn(const std::string& address, const std::string& protocol)
    : interface_(gc_protocolPrefix + protocol), inbox_(g_async_queue_new_full(g_object_unref)) {
  const bool connected = WaitUntil([&] {
    connection_.reset(g_dbus_connection_new_for_address_sync(
        address.c_str(), G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT, nullptr, nullptr, nullptr));
    return connection_ != nullptr;
  });
  if (!connected) throw std::runtime_error("Nobody listens at " + address);
  g_dbus_connection_add_filter(connection_.get(), Intercept, g_async_queue_ref(inbox_.get()),
                               reinterpret_cast<GDestroyNotify>(g_async_queue_unref));
}

void StandIn::Send(const std::string& method, const std::string& arguments) {
  Message call(g_dbus_message_new_method_call(nullptr, "/", interface_.c_str(), method.c_str()));
  SetBody(call.get(), arguments);
  Post(std::move(call));
}

std::string StandIn::Receive() {
  Message owned(static_cast<GDBusMessage*>(
      g_async_queue_timeout_pop(inbox_.get(), std::chrono::microseconds(gc_patience).count())));
  auto* message = owned.get();
  if (!message) throw std::runtime_error("The service is silent");
  const auto type = g_dbus_message_get_message_type(message);
  if (type == G_DBUS_MESSAGE_TYPE_ERROR) return "error";
  if (type == G_DBUS_MESSAGE_TYPE_METHOD_RETURN) return BodyOf(message);

  const auto text = std::string(g_dbus_message_get_path(message)) + ' ' +
                    g_dbus_message_get_member(message) + BodyOf(message);
  EXPECT_TRUE(FitsDescription(message)) << text;
  if (!(g_dbus_message_get_flags(message) & G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED))
    unanswered_.push_back(std::move(owned));
  return text;
}

std::string StandIn::Call(const std::string& method, const std::string& arguments) {
  Send(method, arguments);
  return Receive();
}

void StandIn::Reply(const std::string& values) {
  auto* call = unanswered_.at(0).get();
  const bool isError = values == "error";
  Message reply(isError ? g_dbus_message_new_method_error_literal(call, "test.Failure", "failed")
                        : g_dbus_message_new_method_reply(call));
  if (!isError) SetBody(reply.get(), values);
  unanswered_.pop_front();
  Post(std::move(reply));
}

void StandIn::SendRaw(std::string_view bytes) {
  auto* stream = g_io_stream_get_output_stream(g_dbus_connection_get_stream(connection_.get()));
  g_output_stream_write_all(stream, bytes.data(), bytes.size(), nullptr, nullptr, nullptr);
}

void StandIn::HangUp() { g_dbus_connection_close_sync(connection_.get(), nullptr, nullptr); }

void StandIn::Post(Message message) {
  g_dbus_connection_send_message(connection_.get(), message.get(), G_DBUS_SEND_MESSAGE_FLAGS_NONE,
                                 nullptr, nullptr);
  g_dbus_connection_flush_sync(connection_.get(), nullptr, nullptr);
}

RawClient::RawClient(const std::string& address) {
  const std::string path = "unix:path=", abstract = "unix:abstract=";
  const auto name = address.starts_with(path) ? address.substr(path.size())
                                              : '\0' + address.substr(abstract.size());
  sockaddr_un place{AF_UNIX, {}};
  const auto length = offsetof(sockaddr_un, sun_path) + name.copy(place.sun_path, name.size());
  const bool connected = WaitUntil([&] {
    socket_ = platform::FileDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return connect(socket_.Get(), reinterpret_cast<sockaddr*>(&place), length) == 0;
  });
  if (!connected) throw std::runtime_error("Nobody listens at " + address);
}

std::string RawClient::Identity(uid_t user) {
  std::string hex;
  for (const char digit : std::to_string(user)) hex += {'3', digit};
  return hex;
}

void RawClient::Write(std::string_view bytes) const {
  EXPECT_TRUE(platform::WriteAll(socket_.Get(), bytes));
}

void RawClient::Greet() const {
  Write(std::string(1, '\0') + "AUTH EXTERNAL " + Identity(geteuid()) + "\r\nBEGIN\r\n");
}

void RawClient::Call(const std::string& protocol, const std::string& method) const {
  const GLibPointer<GDBusMessage> call(g_dbus_message_new_method_call(
      nullptr, "/", (gc_protocolPrefix + protocol).c_str(), method.c_str()));
  g_dbus_message_set_serial(call.get(), 1);
  gsize size = 0;
  const GLibPointer<guchar, g_free> bytes(
      g_dbus_message_to_blob(call.get(), &size, G_DBUS_CAPABILITY_FLAGS_NONE, nullptr));
  Write({reinterpret_cast<const char*>(bytes.get()), size});
}

std::string RawClient::ReadLine() const {
  std::string line;
  while (!line.ends_with("\r\n")) {
    pollfd readable{socket_.Get(), POLLIN, 0};
    char byte = 0;
    const auto patience = std::chrono::milliseconds(gc_patience).count();
    if (poll(&readable, 1, static_cast<int>(patience)) != 1 ||
        recv(socket_.Get(), &byte, 1, 0) != 1)
      throw std::runtime_error("The service is silent");
    line += byte;
  }
  line.resize(line.size() - 2);
  return line;
}

bool RawClient::IsClosed() const {
  char buffer[64 * 1024];
  for (;;) {
    const auto count = recv(socket_.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
    if (count <= 0) return count == 0 || errno == ECONNRESET;
  }
}
