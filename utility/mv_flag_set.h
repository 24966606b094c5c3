// A set of flags over an enumeration whose values are bits.
#pragma once

#include <cstdint>

template <class E>
class MvFlagSet {
 public:
  constexpr MvFlagSet() = default;
  constexpr MvFlagSet(E flags) : bits_(static_cast<std::uint32_t>(flags)) {}

  constexpr MvFlagSet operator&(MvFlagSet other) const { return MvFlagSet(bits_ & other.bits_); }
  constexpr MvFlagSet operator|(MvFlagSet other) const { return MvFlagSet(bits_ | other.bits_); }
  constexpr MvFlagSet operator~() const { return MvFlagSet(~bits_); }
  bool operator==(const MvFlagSet&) const = default;

  constexpr bool IsEqual(MvFlagSet other) const { return *this == other; }
  // Whether every flag of `other` is in this set.
  constexpr bool IsSet(MvFlagSet other) const { return (*this & other) == other; }
  constexpr MvFlagSet& Unset(MvFlagSet other) { return *this = *this & ~other; }

 private:
  constexpr explicit MvFlagSet(std::uint32_t bits) : bits_(bits) {}

  std::uint32_t bits_ = 0;
};
