// Owning byte buffers, zero-filled when made, and a view of a flat object as its bytes.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

template <class T = std::uint8_t>
using MvByteBuffer = std::vector<T>;

template <class T = std::uint8_t>
using MvAutoArray = std::vector<T>;

// An object that travels as its bytes: it has no padding that could carry stray memory along.
template <class T>
concept MvFlat = std::has_unique_object_representations_v<T>;

template <MvFlat T>
std::span<const std::uint8_t, sizeof(T)> MvBytesOf(const T& object) {
  return std::span<const std::uint8_t, sizeof(T)>(reinterpret_cast<const std::uint8_t*>(&object),
                                                  sizeof(T));
}

template <MvFlat T>
std::span<std::uint8_t, sizeof(T)> MvWritableBytesOf(T& object) {
  return std::span<std::uint8_t, sizeof(T)>(reinterpret_cast<std::uint8_t*>(&object), sizeof(T));
}
