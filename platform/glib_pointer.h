// Owners of GLib's references. Whatever includes this must stay out of the job filter.
#pragma once

#include <gio/gio.h>

#include <memory>

namespace platform {

template <class T, auto Release = g_object_unref>
struct GLibReleaser {
  void operator()(T* pointer) const { Release(pointer); }
};

// Takes over one reference; by default that of an object.
template <class T, auto Release = g_object_unref>
using GLibPointer = std::unique_ptr<T, GLibReleaser<T, Release>>;

// A further reference to an object.
template <class T>
GLibPointer<T> Retain(T* object) {
  return GLibPointer<T>(static_cast<T*>(g_object_ref(object)));
}

}  // namespace platform
