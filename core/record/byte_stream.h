// Big-endian numbers and zero-terminated texts at a running position in a byte block. The position
// advances even where a value does not fit, so one look at it after a whole pass shows an overrun.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

template <std::integral T>
constexpr T PdReadFromByteStream(std::span<const std::uint8_t> data, std::size_t& position,
                                 T fallback) {
  position += sizeof(T);
  if (position > data.size()) return fallback;
  std::uint64_t value = 0;
  for (const std::uint8_t byte : data.subspan(position - sizeof(T), sizeof(T)))
    value = value << 8 | byte;
  return static_cast<T>(value);
}

// The text is a view into `data`. Without a terminator the position stops at the end of the data.
inline std::string_view PdReadFromByteStream(std::span<const std::uint8_t> data,
                                             std::size_t& position, std::string_view fallback) {
  const std::size_t start = position;
  while (position < data.size())
    if (data[position++] == 0)
      return {reinterpret_cast<const char*>(&data[start]), position - start - 1};
  return fallback;
}

// A number that does not fit whole is not written at all.
template <std::integral T>
constexpr bool PdWriteToByteStream(T value, std::span<std::uint8_t> buffer, std::size_t& position) {
  position += sizeof(T);
  if (position > buffer.size()) return false;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    buffer[position - 1 - i] = static_cast<std::uint8_t>(value >> 8 * i);
  return true;
}

// Writes what fits; true when that includes the terminator.
constexpr bool PdWriteToByteStream(std::string_view text, std::span<std::uint8_t> buffer,
                                   std::size_t& position) {
  for (const char character : text) PdWriteToByteStream(character, buffer, position);
  return PdWriteToByteStream('\0', buffer, position);
}
