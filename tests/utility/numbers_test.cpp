#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>

#include "utility/mv_utilities.h"

namespace {

TEST(ByteOrder, PutsTheHighestByteFirst) {
  const auto stored = [](auto value) { return MvHexEncode(MvBytesOf(MvHostToNetwork(value))); };
  EXPECT_EQ(stored(std::uint16_t{0x1234}), "1234");
  EXPECT_EQ(stored(27526u), "00006B86");
  EXPECT_EQ(stored(-2), "FFFFFFFE");
  EXPECT_EQ(stored(0x0102030405060708ul), "0102030405060708");
  EXPECT_EQ(stored(0x0102030405060708ull), "0102030405060708");
}

TEST(Bounds, BreakTiesAndLetTheUpperBoundWin) {
  const int a = 1, b = 1;
  EXPECT_EQ(&MvMin(a, b), &b);
  EXPECT_EQ(&MvMax(a, b), &a);
  EXPECT_EQ(MvMax(3, 1, 9, 4, 2), 9);
  EXPECT_EQ(MvLimit(5, 10, 20), 10);
  EXPECT_EQ(MvLimit(25, 10, 20), 20);
  EXPECT_EQ(MvLimit(5, 20, 10), 10);
}

TEST(Rounding, GoesAwayFromZeroAndSaturates) {
  const std::pair<double, unsigned> cases[] = {
      {0.5, 1}, {1.49, 1},        {4294967294.4, UINT_MAX - 1}, {4294967295.6, UINT_MAX},
      {-3, 0},  {1e30, UINT_MAX}, {INFINITY, UINT_MAX},         {NAN, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(MvRound(value), expected) << value;
  EXPECT_EQ(MvRound<int>(-2.5), -3);
  EXPECT_EQ(MvRound<int>(-1e30), INT_MIN);
}

TEST(UnitConversion, RoundsWhenShrinkingAndTruncatesWhenGrowing) {
  const struct {
    int value;
    unsigned from, to;
    int expected;
  } cases[] = {{1234, 10000, 1000, 123},
               {1235, 10000, 1000, 124},
               {7, 2, 3, 10},
               {7, 0, 3, 21},
               {7, 3, 0, 0},
               {7, 0, 0, 7},
               {INT_MAX, 254, 72, 608735522}};
  for (const auto& [value, from, to, expected] : cases) {
    EXPECT_EQ(MvConvertFactor(unsigned(value), from, to), unsigned(expected)) << value;
    EXPECT_EQ(MvConvertFactor(-value, from, to), -expected) << value;
  }
  EXPECT_EQ(MvConvertFactor(std::uint16_t{65535}, 1, 10), 655350u);
  EXPECT_EQ(MvConvertFactor(MvDimension{14, 15}, 10, 1), (MvDimension{1, 2}));
}

TEST(NearlyEqual, NeedsTheToleranceAndRejectsNaN) {
  EXPECT_TRUE(MvIsNearlyEqual(1.0, 1.0005, 0.001));
  EXPECT_FALSE(MvIsNearlyEqual(1.002, 1.0, 0.001));
  EXPECT_TRUE(MvIsNearlyEqual(1.0, 1.0, -1.0));
  EXPECT_FALSE(MvIsNearlyEqual(1.0, double{NAN}, 1.0));
}

TEST(Power, StartsFromOneAndWrapsRound) {
  EXPECT_EQ(IntegerPower(0, 0), 1u);
  EXPECT_EQ(IntegerPower(3, 5), 243u);
  EXPECT_EQ(IntegerPower(2, UINT64_MAX), 0u);
}

TEST(FlagSet, HoldsASetOnlyWhenItHoldsEveryFlag) {
  enum class Flag_e { kNone = 0, kFirst = 1, kOthers = 6, kAll = 7 };
  MvFlagSet flags(Flag_e::kAll);
  EXPECT_TRUE(flags.Unset(Flag_e::kFirst).IsEqual(Flag_e::kOthers));
  EXPECT_FALSE(flags.IsSet(Flag_e::kAll));
  EXPECT_TRUE(flags.IsSet(Flag_e::kNone));
}

TEST(NumberText, WritesBytesAsNumbersAndCapsTheDecimals) {
  EXPECT_EQ(MvConvertToString(std::int8_t{-1}), "-1");
  EXPECT_EQ(MvConvertToString(std::uint8_t{255}), "255");
  EXPECT_EQ(MvConvertToString(2.5, 0), "2");
  EXPECT_EQ(MvConvertToString(21, 1), "21.0");
  EXPECT_EQ(MvConvertToString(0.1, 20), "0.1000000000000000");
  EXPECT_EQ(MvConvertToString(-1.7e308, 16).size(), 255u);
}

TEST(NumberText, EndsABufferAtItsLengthOrItsFirstZero) {
  EXPECT_EQ(MvConvertToString("abc", 2), "ab");
  EXPECT_EQ(MvConvertToString("ab\0c", 4), "ab");
  EXPECT_EQ(MvConvertToString("abc"), "abc");
  EXPECT_EQ(MvConvertToString(nullptr, 3), "");
}

TEST(NumberText, ReadsAsTheCLibraryDoes) {
  for (const char* text : {"", " ", "-", "x1", "+-1", "- 1", " \t42abc", "+7", "-1", "0x10", "1.9",
                           "9223372036854775808", "-9223372036854775808", "-18446744073709551615",
                           "99999999999999999999", "-99999999999999999999"}) {
    std::pair<long long, bool> asSigned;
    std::pair<unsigned long long, bool> asUnsigned;
    asSigned.second = std::sscanf(text, "%lld", &asSigned.first) == 1;
    asUnsigned.second = std::sscanf(text, "%llu", &asUnsigned.first) == 1;
    EXPECT_EQ(MvConvertFromStringToSigned(text), asSigned) << text;
    EXPECT_EQ(MvConvertFromStringToUnsigned(text), asUnsigned) << text;
  }
}

TEST(NumberText, SaturatesTheTargetOrLeavesItAlone) {
  int number = 0;
  EXPECT_TRUE(MvConvertFromString("-99999999999", number));
  EXPECT_FALSE(MvConvertFromString("abc", number));
  EXPECT_EQ(number, INT_MIN);
  std::uint16_t small = 0;
  EXPECT_TRUE(MvConvertFromString("-1", small));
  EXPECT_EQ(small, 65535);
}

}  // namespace
