// SHA-256 and AES both work on 32-bit words whose first byte is the most significant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

constexpr std::uint32_t MakeWord(std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                 std::uint32_t d) {
  return a << 24 | b << 16 | c << 8 | d;
}

constexpr std::uint8_t ByteOfWord(std::uint32_t word, std::size_t index) {
  return static_cast<std::uint8_t>(word >> (24 - 8 * index));
}

// `index` counts words.
constexpr std::uint32_t LoadWord(std::span<const std::uint8_t> bytes, std::size_t index) {
  const auto word = bytes.subspan(4 * index);
  return MakeWord(word[0], word[1], word[2], word[3]);
}

constexpr void StoreWord(std::span<std::uint8_t> bytes, std::size_t index, std::uint32_t word) {
  for (std::size_t i = 0; i < 4; ++i) bytes[4 * index + i] = ByteOfWord(word, i);
}
