#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "utility/mv_utilities.h"

namespace {

TEST(Base64, CodesEveryLengthBothWays) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foob", "Zm9vYg=="}, {"\xFB\xFF\xBE", "+/++"}};
  for (const auto& [plain, text] : cases) {
    const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
    EXPECT_EQ(MvBase64Encode(bytes), text);
    std::vector<std::uint8_t> decoded(bytes.size());
    EXPECT_TRUE(MvBase64Decode(text, decoded));
    EXPECT_EQ(decoded, bytes);
  }
}

TEST(Base64, SkipsJunkDropsTheExcessAndRejectsAShortGroup) {
  const struct {
    std::string_view text;
    bool succeeds;
    std::string_view bytes;
  } cases[] = {{"Zm9vYg==\r\n", true, "foob"},
               {"Zm\xFF=9v\nYg==", true, "foob"},
               {"Zm9vYmFy", true, "fooba"},
               {"\n\n\n\n", true, ""},
               {"Zm9", false, ""},
               {"Zm9vYg", false, "foo"},
               {"Zm9vYg=", false, "foo"},
               {"====", false, ""}};
  for (const auto& [text, succeeds, bytes] : cases) {
    std::vector<std::uint8_t> output(5);
    std::size_t count = 99;
    EXPECT_EQ(MvBase64Decode(text, output, &count), succeeds) << text;
    EXPECT_EQ(std::string(output.begin(), output.begin() + count), bytes) << text;
  }
  std::size_t count = 0;
  EXPECT_TRUE(MvBase64Decode("Zm9vYmFy", {}, &count));
  EXPECT_EQ(count, 6u);
}

// Whole groups take a quicker road than the last one, one with junk, or one whose bytes do not fit.
TEST(Base64, DecodesLongTextsGroupByGroup) {
  std::vector<std::uint8_t> bytes(256);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(255 - i);
  for (std::size_t size = 0; size <= 20; ++size) {
    const std::span<const std::uint8_t> plain = std::span(bytes).first(size);
    const std::string text = MvBase64Encode(plain);
    std::vector<std::uint8_t> decoded(size + 2, 0xAA);
    std::size_t count = 99;
    EXPECT_TRUE(MvBase64Decode(text, decoded, &count)) << text;
    ASSERT_EQ(count, size) << text;
    EXPECT_TRUE(std::ranges::equal(std::span(decoded).first(size), plain)) << text;
    EXPECT_TRUE(MvBase64Decode(text, {}, &count));
    EXPECT_EQ(count, size) << text;
  }
  EXPECT_EQ(MvBase64Encode(bytes).substr(0, 8), "//79/Pv6");

  const struct {
    std::string_view text;
    std::size_t capacity;
    bool succeeds;
    std::string_view bytes;
  } cases[] = {{"QUJDREVGR0hJ", 9, true, "ABCDEFGHI"},
               {"QUJDREVGR0hJ", 4, true, "ABCD"},
               {"QUJDREVGR0hJ", 5, true, "ABCDE"},
               {"QU\nJDRE\xC3\xA9VGR0hJ", 9, true, "ABCDEFGHI"},
               {"QUJD==REVGR0hJ", 9, true, "ABCDEFGHI"},
               {"QUJDREVGR0hJSg==", 10, true, "ABCDEFGHIJ"},
               {"QUJDREVGR0hJSks=", 11, true, "ABCDEFGHIJK"},
               {"QUJDREVGR0hJS", 11, false, "ABCDEFGHI"},
               {"QUJDREVG==", 11, true, "ABCD"}};
  for (const auto& [text, capacity, succeeds, expected] : cases) {
    std::vector<std::uint8_t> output(capacity);
    std::size_t count = 99;
    EXPECT_EQ(MvBase64Decode(text, output, &count), succeeds) << text;
    EXPECT_EQ(std::string(output.begin(), output.begin() + count), expected) << text;
  }
}

TEST(Hex, WritesWholeBytesAndReadsPastJunk) {
  EXPECT_EQ(MvHexEncode(0), "00");
  EXPECT_EQ(MvHexEncode(0xA00BC), "0A00BC");
  const std::tuple<const char*, std::uint64_t, bool> cases[] = {
      {"1aF", 0x1AF, true}, {"1G2", 0x12, false}, {"", 0, false}, {"10000000000000001", 1, true}};
  for (const auto& [text, value, succeeds] : cases) {
    bool succeeded = !succeeds;
    EXPECT_EQ(MvParseHex(text, &succeeded), value) << text;
    EXPECT_EQ(succeeded, succeeds) << text;
  }
}

TEST(MacAddressText, TakesSixFieldsOrOneNumber) {
  for (const auto* text : {"00:1B:2C:3D:4E:5F", "0-1b:2c-3d:4e-005f", "001B2C3D4E5F", "1B2C3D4E5F",
                           "00000001B2C3D4E5F"})
    EXPECT_EQ(FormatMacAddress(ParseMacAddress(text)), "00:1B:2C:3D:4E:5F") << text;
  EXPECT_EQ(FormatMacAddress(ParseMacAddress("FFFFFFFFFFFF")), "FF:FF:FF:FF:FF:FF");
  for (const auto* text : {"", "1:2:3:4:5", "1:2:3:4:5:6:7", "1:2:3:4:5:6:", "1::3:4:5:6",
                           "1:2:3:4:5:100", "1:2:3:4:5: 6", "1000000000001", "001B2C 3D4E5F",
                           "10000001B2C3D4E5F", "1:2:3:4:5:10000000000000006"})
    EXPECT_EQ(ParseMacAddress(text), MacAddress{}) << text;
}

}  // namespace
