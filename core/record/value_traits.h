// The three forms in which the record stores a value: choice, number and array. Each is nothing
// but the value's bytes, big-endian and without alignment. None validates or clamps what it is
// given.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "utility/mv_numeric.h"

// An integer in network order that can lie at any offset.
template <std::integral T>
class PdBigEndian {
 public:
  constexpr PdBigEndian() = default;
  constexpr explicit PdBigEndian(T value)
      : bytes_(std::bit_cast<Bytes_t>(MvHostToNetwork(value))) {}

  constexpr T Val() const { return MvNetworkToHost(std::bit_cast<T>(bytes_)); }

 private:
  using Bytes_t = std::array<std::uint8_t, sizeof(T)>;
  Bytes_t bytes_{};
};

// The base of every setting. Its address names one setting of one record.
class PdDataTrait {
 public:
  constexpr bool operator==(const PdDataTrait& other) const { return this == &other; }
};

// The index of an option. A choice of type E is cut to the width of T.
template <std::unsigned_integral T, class E>
class PdSingleFeatureDataTrait : public PdDataTrait {
 public:
  using CoreDataSingleMember_t = PdSingleFeatureDataTrait;
  using CoreData_t = T;
  using ConstMember_t = T;
  using ConstEnumMember_t = E;
  using Value_t = E;  // what Set takes

  constexpr PdSingleFeatureDataTrait() = default;
  constexpr explicit PdSingleFeatureDataTrait(T index) : value_(index) {}
  constexpr explicit PdSingleFeatureDataTrait(E choice) : value_(static_cast<T>(choice)) {}

  constexpr T Val() const { return value_.Val(); }
  constexpr E Enum() const { return static_cast<E>(Val()); }

  // The value as the choice of another setting that numbers its options in the same way: a tray's
  // media type as the automatic tray's, say.
  template <class Other>
  requires std::is_enum_v<Other>
  constexpr Other As() const { return static_cast<Other>(Val()); }

  constexpr void SetVal(T index) { value_ = PdBigEndian<T>(index); }
  constexpr void Set(E choice) { SetVal(static_cast<T>(choice)); }

  constexpr bool operator==(const PdSingleFeatureDataTrait& other) const {
    return Val() == other.Val();
  }
  constexpr bool operator==(E choice) const { return Val() == static_cast<T>(choice); }

 private:
  PdBigEndian<T> value_;
};

// A number in the scale of the setting's definition.
template <std::integral T>
class PdRangeFeatureDataTrait : public PdDataTrait {
 public:
  using CoreDataRangeMember_t = PdRangeFeatureDataTrait;
  using CoreData_t = T;
  using ConstMember_t = T;
  using ConstRangeMember_t = T;
  using Value_t = T;

  constexpr PdRangeFeatureDataTrait() = default;
  constexpr explicit PdRangeFeatureDataTrait(T value) : value_(value) {}

  constexpr T Val() const { return value_.Val(); }
  constexpr void SetVal(T value) { value_ = PdBigEndian<T>(value); }
  constexpr void Set(T value) { SetVal(value); }

  constexpr bool operator==(const PdRangeFeatureDataTrait& other) const {
    return Val() == other.Val();
  }
  constexpr bool operator==(T value) const { return Val() == value; }

 private:
  PdBigEndian<T> value_;
};

// Copying and comparing arrays of `count` elements: texts (char) and blocks (std::uint8_t).
class PdMultiplesDataTrait {
 protected:
  // A source that is null or overlaps the target clears it; the target itself leaves it as it is.
  // A text is cut to `count` - 1 bytes and followed by zeros.
  static void copy(char* target, const char* source, std::size_t count);
  static void copy(std::uint8_t* target, const std::uint8_t* source, std::size_t count);

  // As above, but the text may be a part of the target.
  static void copy(char* target, std::string_view source, std::size_t count);

  // Null equals nothing, and a text without a terminator equals only itself.
  static bool compare(const char* a, const char* b, std::size_t count);
  static bool compare(const std::uint8_t* a, const std::uint8_t* b, std::size_t count);
};

// A text of at most N - 1 bytes (T is char), or a block of exactly N bytes (T is std::uint8_t).
template <class T, std::size_t N>
class PdArrayFeatureDataTrait : public PdDataTrait, public PdMultiplesDataTrait {
  static constexpr bool sc_isText = std::same_as<T, char>;

 public:
  using CoreDataArrayMember_t = PdArrayFeatureDataTrait;
  using ConstMember_t = const T*;
  using ConstArrayMember_t = const T*;
  using Value_t = const T*;

  static constexpr std::size_t sc_size = N;

  constexpr PdArrayFeatureDataTrait() = default;
  explicit PdArrayFeatureDataTrait(const T* source) { Set(source); }

  // A received text is sure to be terminated only once the record is verified: prefer View.
  constexpr const T* Val() const { return elements_; }
  constexpr std::span<const T, N> Bytes() const { return elements_; }

  // The text up to its terminator, or all N bytes if it has none.
  constexpr std::string_view View() const requires sc_isText {
    const std::string_view all(elements_, N);
    return all.substr(0, all.find('\0'));
  }

  void SetVal(const T* source) { copy(elements_, source, N); }
  void Set(const T* source) { SetVal(source); }
  void Set(std::string_view text) requires sc_isText { copy(elements_, text, N); }
  void Set(std::span<const T, N> block) requires(!sc_isText) { SetVal(block.data()); }

  bool operator==(const PdArrayFeatureDataTrait& other) const {
    return compare(elements_, other.elements_, N);
  }
  bool operator==(const T* other) const { return compare(elements_, other, N); }

 private:
  T elements_[N]{};
};

// Whether an index lies within `count` options.
template <std::unsigned_integral T>
constexpr bool CountCompare(T value, std::uint32_t count) {
  return value < count;
}
