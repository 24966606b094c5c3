// Byte order, bounds, rounding, and the conversion of lengths from one unit to another.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numeric>

// Network order is big-endian: the order of every number in the job settings record.
template <std::integral T>
constexpr T MvNetworkToHost(T value) {
  if constexpr (sizeof(T) == 1 || std::endian::native == std::endian::big)
    return value;
  else if constexpr (sizeof(T) == 2)
    return static_cast<T>(__builtin_bswap16(static_cast<std::uint16_t>(value)));
  else if constexpr (sizeof(T) == 4)
    return static_cast<T>(__builtin_bswap32(static_cast<std::uint32_t>(value)));
  else
    return static_cast<T>(__builtin_bswap64(static_cast<std::uint64_t>(value)));
}

template <std::integral T>
constexpr T MvHostToNetwork(T value) {
  return MvNetworkToHost(value);
}

constexpr std::uint16_t MvNetworkToHost16(std::uint16_t value) { return MvNetworkToHost(value); }
constexpr std::uint32_t MvNetworkToHost32(std::uint32_t value) { return MvNetworkToHost(value); }
constexpr std::uint64_t MvNetworkToHost64(std::uint64_t value) { return MvNetworkToHost(value); }

// Of two equal values, the second.
template <class T>
constexpr const T& MvMin(const T& a, const T& b) {
  return a < b ? a : b;
}

// Of equal values, the first.
template <class T, std::same_as<T>... Rest>
constexpr const T& MvMax(const T& a, const T& b, const Rest&... rest) {
  if constexpr (sizeof...(rest) == 0)
    return a < b ? b : a;
  else
    return MvMax(MvMax(a, b), rest...);
}

// Unlike std::clamp this allows the bounds to cross: the upper one then wins.
template <class T>
constexpr const T& MvLimit(const T& value, const T& lower, const T& upper) {
  return MvMin(MvMax(value, lower), upper);
}

// Halves go away from zero. A value beyond T's range gives the nearest limit, and NaN gives 0.
template <std::integral T = std::uint32_t>
constexpr T MvRound(double value) {
  using Limits = std::numeric_limits<T>;
  if (value != value) return 0;
  const double shifted = value < 0 ? value - 0.5 : value + 0.5;
  if (shifted >= static_cast<double>(Limits::max())) return Limits::max();
  if (shifted <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<T>(shifted);
}

template <class T, class U>
constexpr bool MvIsNearlyEqual(const T& a, const T& b, const U& tolerance) {
  return a == b || tolerance >= (a < b ? b - a : a - b);
}

constexpr bool MvIsLessThanZero(int value) { return value < 0; }

// Wraps round beyond 64 bits.
constexpr std::uint64_t IntegerPower(std::uint64_t base, std::uint64_t exponent) {
  std::uint64_t power = 1;
  for (; exponent != 0; exponent /= 2, base *= base)
    if (exponent % 2 == 1) power *= base;
  return power;
}

// Recounts a value held in `from` parts of a unit in `to` parts of it. Shrinking rounds halves
// away from zero, growing truncates. A `from` of 0 counts as 1.
constexpr std::uint32_t MvConvertFactor(std::uint32_t value, std::uint32_t from, std::uint32_t to) {
  if (from == to) return value;
  if (from == 0) from = 1;
  const auto common = std::gcd(from, to);
  const std::uint64_t divisor = from / common;
  const std::uint64_t multiplier = to / common;
  const auto half = multiplier < divisor ? divisor / 2 : 0;
  return static_cast<std::uint32_t>((value * multiplier + half) / divisor);
}

constexpr std::int32_t MvConvertFactor(std::int32_t value, std::uint32_t from, std::uint32_t to) {
  const auto bits = static_cast<std::uint32_t>(value);
  return static_cast<std::int32_t>(value < 0 ? -MvConvertFactor(-bits, from, to)
                                             : MvConvertFactor(bits, from, to));
}

constexpr std::uint32_t MvConvertFactor(std::uint16_t value, std::uint32_t from, std::uint32_t to) {
  return MvConvertFactor(std::uint32_t{value}, from, to);
}

// The extents of a page or a sheet, in whatever unit its producer was asked for.
struct MvDimension {
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  constexpr bool IsZero() const { return width == 0 || height == 0; }
  bool operator==(const MvDimension&) const = default;
};

constexpr MvDimension MvConvertFactor(const MvDimension& size, std::uint32_t from,
                                      std::uint32_t to) {
  return {MvConvertFactor(size.width, from, to), MvConvertFactor(size.height, from, to)};
}
