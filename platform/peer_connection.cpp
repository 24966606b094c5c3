#include "platform/peer_connection.h"

namespace platform {
namespace {

// What GIO keeps of a call beside its values while the call waits to be written: about 1.4 KiB.
constexpr std::size_t sc_callOverhead = 1536;

struct AwaitedAnswer {
  GLibPointer<GCancellable> abandoned;
  std::function<void(Values)> onAnswer;
};

void DeliverAnswer(GObject* connection, GAsyncResult* result, void* data) {
  const std::unique_ptr<AwaitedAnswer> awaited(static_cast<AwaitedAnswer*>(data));
  Values answer(g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), result, nullptr));
  if (!g_cancellable_is_cancelled(awaited->abandoned.get())) awaited->onAnswer(std::move(answer));
}

void HangUp(GDBusConnection* connection) {
  auto* stream = G_SOCKET_CONNECTION(g_dbus_connection_get_stream(connection));
  g_socket_shutdown(g_socket_connection_get_socket(stream), true, true, nullptr);
}

// GIO reads a message with no serial number, or with a header field of the wrong type, and then
// crashes on it.
bool HasSoundHeader(GDBusMessage* message) {
  constexpr std::pair<GDBusMessageHeaderField, std::string_view> fieldTypes[] = {
      {G_DBUS_MESSAGE_HEADER_FIELD_PATH, "o"},
      {G_DBUS_MESSAGE_HEADER_FIELD_INTERFACE, "s"},
      {G_DBUS_MESSAGE_HEADER_FIELD_MEMBER, "s"},
      {G_DBUS_MESSAGE_HEADER_FIELD_ERROR_NAME, "s"},
      {G_DBUS_MESSAGE_HEADER_FIELD_REPLY_SERIAL, "u"},
      {G_DBUS_MESSAGE_HEADER_FIELD_DESTINATION, "s"},
      {G_DBUS_MESSAGE_HEADER_FIELD_SENDER, "s"}};
  for (const auto& [field, type] : fieldTypes) {
    auto* value = g_dbus_message_get_header(message, field);
    if (value && g_variant_get_type_string(value) != type) return false;
  }
  const char* sender = g_dbus_message_get_sender(message);
  return g_dbus_message_get_serial(message) != 0 && (!sender || g_dbus_is_name(sender));
}

std::size_t CostOf(GVariant* arguments) {
  return (arguments ? g_variant_get_size(arguments) : 0) + sc_callOverhead;
}

// GIO shows a message to its filters just before it writes it, and only once the one before it has
// been written.
GDBusMessage* Screen(GDBusConnection* connection, GDBusMessage* message, gboolean incoming,
                     void* backlog) {
  if (!incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL)
    **static_cast<std::shared_ptr<std::atomic<std::size_t>>*>(backlog) -=
        CostOf(g_dbus_message_get_body(message));
  if (!incoming || HasSoundHeader(message)) return message;
  g_object_unref(message);
  HangUp(connection);
  return nullptr;
}

GLogWriterOutput WriteUnlessWarning(GLogLevelFlags level, const GLogField* fields, gsize count,
                                    void* data) {
  if (level & G_LOG_LEVEL_WARNING) return G_LOG_WRITER_HANDLED;
  return g_log_writer_default(level, fields, count, data);
}

}  // namespace

void KeepMessagesOutOfTheLog() { g_log_set_writer_func(WriteUnlessWarning, nullptr, nullptr); }

std::string_view IncomingCall::Method() const {
  return g_dbus_method_invocation_get_method_name(invocation_.get());
}

GVariant* IncomingCall::Arguments() const {
  return g_dbus_method_invocation_get_parameters(invocation_.get());
}

void IncomingCall::Answer(GVariant* values) && {
  g_dbus_method_invocation_return_value(invocation_.release(), values);
}

PeerConnection::PeerConnection(GLibPointer<GDBusConnection> connection)
    : connection_(std::move(connection)) {
  g_dbus_connection_add_filter(connection_.get(), Screen, new Backlog(backlog_),
                               [](void* backlog) { delete static_cast<Backlog*>(backlog); });
}

PeerConnection::~PeerConnection() {
  g_cancellable_cancel(destroyed_.get());
  g_signal_handlers_disconnect_by_data(connection_.get(), this);
  if (rootObject_) g_dbus_connection_unregister_object(connection_.get(), rootObject_);
  g_dbus_connection_close(connection_.get(), nullptr, nullptr, nullptr);
}

void PeerConnection::Resume(GDBusInterfaceInfo& interface, std::function<void(IncomingCall)> onCall,
                            std::function<void()> onClosed) {
  onCall_ = std::move(onCall);
  onClosed_ = std::move(onClosed);

  GDBusInterfaceVTable handlers{};
  handlers.method_call = [](GDBusConnection*, const char*, const char*, const char*, const char*,
                            GVariant*, GDBusMethodInvocation* invocation, void* self) {
    static_cast<PeerConnection*>(self)->onCall_(IncomingCall(invocation));
  };
  rootObject_ = g_dbus_connection_register_object(connection_.get(), gc_rootObject, &interface,
                                                  &handlers, this, nullptr, nullptr);
  // After bytes that it cannot read, GIO stops listening but would leave the peer waiting.
  const auto closed = +[](GDBusConnection* connection, gboolean, GError*, PeerConnection* self) {
    HangUp(connection);
    self->onClosed_();
  };
  g_signal_connect(connection_.get(), "closed", G_CALLBACK(closed), this);
  g_dbus_connection_start_message_processing(connection_.get());
  if (IsClosed()) closed(connection_.get(), true, nullptr, this);
}

bool PeerConnection::IsClosed() const { return g_dbus_connection_is_closed(connection_.get()); }

void PeerConnection::Notify(const RemoteMethod& method, GVariant* arguments) const {
  Queue(arguments);
  g_dbus_connection_call(connection_.get(), nullptr, method.object, method.interface.name,
                         method.name, arguments, nullptr, G_DBUS_CALL_FLAGS_NONE, G_MAXINT, nullptr,
                         nullptr, nullptr);
}

void PeerConnection::Call(const RemoteMethod& method, GVariant* arguments,
                          const GVariantType* answerType, std::chrono::milliseconds limit,
                          std::function<void(Values)> onAnswer) const {
  Queue(arguments);
  g_dbus_connection_call(connection_.get(), nullptr, method.object, method.interface.name,
                         method.name, arguments, answerType, G_DBUS_CALL_FLAGS_NONE,
                         static_cast<int>(limit.count()), destroyed_.get(), DeliverAnswer,
                         new AwaitedAnswer{Retain(destroyed_.get()), std::move(onAnswer)});
}

// Past the bound the peer is cut off, as if it had died.
void PeerConnection::Queue(GVariant* arguments) const {
  if ((*backlog_ += CostOf(arguments)) > sc_longestBacklog) HangUp(connection_.get());
}

}  // namespace platform
