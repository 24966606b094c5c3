// Numbers as decimal text and back, the same in every locale.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "utility/mv_numeric.h"

template <std::integral T>
std::string MvConvertToString(T value) {
  return std::to_string(value);
}

// Fixed-point text with a point as its separator and at most 16 decimals.
std::string MvConvertToString(double value, std::uint8_t decimals);

// The text in a buffer of `length` bytes, which ends early at a zero byte. Null gives no text.
std::string MvConvertToString(const char* buffer, std::size_t length = std::string::npos);

// The number at the start of a text, as "%lld" and "%llu" read it, and whether there is one: white
// space and a sign may lead, anything may follow, and an unsigned "-1" is the largest value.
std::pair<long long, bool> MvConvertFromStringToSigned(std::string_view text);
std::pair<unsigned long long, bool> MvConvertFromStringToUnsigned(std::string_view text);

// These store the nearest value that the target holds, and leave it alone when there is no number.
template <std::signed_integral T>
bool MvConvertFromStringToSigned(std::string_view text, T& target) {
  using Limits = std::numeric_limits<T>;
  const auto [value, found] = MvConvertFromStringToSigned(text);
  if (found) target = static_cast<T>(MvLimit<long long>(value, Limits::min(), Limits::max()));
  return found;
}

template <std::unsigned_integral T>
bool MvConvertFromStringToUnsigned(std::string_view text, T& target) {
  using Limits = std::numeric_limits<T>;
  const auto [value, found] = MvConvertFromStringToUnsigned(text);
  if (found) target = static_cast<T>(MvMin<unsigned long long>(value, Limits::max()));
  return found;
}

template <std::integral T>
bool MvConvertFromString(std::string_view text, T& target) {
  if constexpr (std::signed_integral<T>)
    return MvConvertFromStringToSigned(text, target);
  else
    return MvConvertFromStringToUnsigned(text, target);
}
