// Owning byte buffers, zero-filled when made, and a view of a flat object as its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

template <class T = std::uint8_t>
class MvByteBuffer {
  static_assert(sizeof(T) == 1);

 public:
  explicit MvByteBuffer(std::size_t count) : bytes_(count) {}

  // Starts afresh: nothing of the old contents is kept.
  T* Allocate(std::size_t count) {
    bytes_.assign(count, T{});
    return bytes_.data();
  }

  std::size_t GetByteCount() const { return bytes_.size(); }
  operator T*() { return bytes_.data(); }
  operator std::span<T>() { return bytes_; }

 private:
  std::vector<T> bytes_;
};

template <class T = std::uint8_t>
using MvAutoArray = MvByteBuffer<T>;

// An object that travels as its bytes: it has no padding that could carry stray memory along.
template <class T>
concept MvFlat = std::has_unique_object_representations_v<T>;

template <MvFlat T>
std::span<const std::uint8_t, sizeof(T)> MvBytesOf(const T& object) {
  return std::span<const std::uint8_t, sizeof(T)>(reinterpret_cast<const std::uint8_t*>(&object),
                                                  sizeof(T));
}
