// GLib's main loop, from which every handler of a service is called, one at a time.
#pragma once

#include <glib.h>

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

[[noreturn]] void RunEventLoop();

// A handler that the loop will call once, unless this is destroyed or replaced first.
class PendingEvent {
 public:
  using Handler = std::function<void()>;

  static PendingEvent WhenReadable(int descriptor, Handler handler);
  static PendingEvent After(std::chrono::milliseconds delay, Handler handler);
  // After every event that is waiting already.
  static PendingEvent WhenIdle(Handler handler);

  PendingEvent() = default;

 private:
  struct Cancel {
    void operator()(GSource* source) const;
  };

  PendingEvent(GSource* source, GSourceFunc trampoline, Handler handler);

  std::unique_ptr<GSource, Cancel> source_;
};

}  // namespace platform
