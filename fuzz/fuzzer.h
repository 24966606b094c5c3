// What the fuzzers have in common. Each takes bytes that could come from outside the driver, and
// aborts when the driver breaks a promise over them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Each fuzzer defines this.
void Fuzz(std::string_view input);

inline void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

// Both take from the front of the input. At its end they give less, or 0.
inline std::string_view TakeBytes(std::string_view& input, std::size_t count) {
  const std::string_view bytes = input.substr(0, count);
  input.remove_prefix(bytes.size());
  return bytes;
}

template <class Number = std::uint8_t>
Number Take(std::string_view& input) {
  Number number = 0;
  for (const std::uint8_t byte : TakeBytes(input, sizeof number)) number = number << 8 | byte;
  return number;
}

// Hands the input on as a pipe might: in pieces of `size` bytes.
void ForEachPiece(std::string_view input, std::size_t size, auto take) {
  while (!input.empty()) take(TakeBytes(input, size));
}
