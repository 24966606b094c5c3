#include "platform/event_loop.h"

#include <glib-unix.h>

#include <utility>

namespace platform {
namespace {

gboolean CallOnce(void* handler) {
  (*static_cast<PendingEvent::Handler*>(handler))();
  return G_SOURCE_REMOVE;
}

gboolean CallOnceForDescriptor(int, GIOCondition, void* handler) { return CallOnce(handler); }

}  // namespace

void RunEventLoop() {
  for (;;) g_main_context_iteration(nullptr, true);
}

PendingEvent PendingEvent::WhenReadable(int descriptor, Handler handler) {
  return {g_unix_fd_source_new(descriptor, G_IO_IN), G_SOURCE_FUNC(CallOnceForDescriptor),
          std::move(handler)};
}

PendingEvent PendingEvent::After(std::chrono::milliseconds delay, Handler handler) {
  return {g_timeout_source_new(static_cast<unsigned>(delay.count())), CallOnce, std::move(handler)};
}

PendingEvent PendingEvent::WhenIdle(Handler handler) {
  return {g_idle_source_new(), CallOnce, std::move(handler)};
}

PendingEvent::PendingEvent(GSource* source, GSourceFunc trampoline, Handler handler)
    : source_(source) {
  g_source_set_callback(source, trampoline, new Handler(std::move(handler)),
                        [](void* owned) { delete static_cast<Handler*>(owned); });
  g_source_attach(source, nullptr);
}

void PendingEvent::Cancel::operator()(GSource* source) const {
  g_source_destroy(source);
  g_source_unref(source);
}

}  // namespace platform
