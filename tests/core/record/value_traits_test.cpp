#include "core/record/value_traits.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::string_view_literals;

using Text_t = PdArrayFeatureDataTrait<char, 6>;
using Block_t = PdArrayFeatureDataTrait<std::uint8_t, 3>;
using Bytes_t = std::array<std::uint8_t, Block_t::sc_size>;

std::string_view Stored(const Text_t& text) { return {text.Val(), Text_t::sc_size}; }
Bytes_t Stored(const Block_t& block) { return std::bit_cast<Bytes_t>(block); }

// As it may arrive in a record's image.
Text_t RawText(std::string_view bytes) {
  std::array<char, Text_t::sc_size> raw{};
  std::ranges::copy(bytes, raw.begin());
  return std::bit_cast<Text_t>(raw);
}

TEST(ChoiceValue, IsCutToTheStoredWidth) {
  enum class Choice_e : std::uint32_t {};
  PdSingleFeatureDataTrait<std::uint8_t, Choice_e> choice;
  choice.Set(Choice_e{257});
  EXPECT_EQ(choice.Val(), 1);
  EXPECT_TRUE(choice == Choice_e{257});
  EXPECT_TRUE(choice != Choice_e{2});
}

TEST(TextValue, IsCutByBytesAndFilledWithZeros) {
  const std::pair<const char*, std::string_view> cases[] = {
      {"", "\0\0\0\0\0\0"sv},    {"ab", "ab\0\0\0\0"sv},           {"abcde", "abcde\0"sv},
      {"abcdefgh", "abcde\0"sv}, {"abcd\xC3\xA9", "abcd\xC3\0"sv},
  };
  for (const auto& [source, stored] : cases) {
    Text_t fromPointer = RawText("xxxxxx");
    Text_t fromView = fromPointer;
    fromPointer.Set(source);
    fromView.Set(std::string_view(source));
    EXPECT_EQ(Stored(fromPointer), stored);
    EXPECT_EQ(Stored(fromView), stored);
  }

  Text_t text;
  text.Set("a\0b"sv);
  EXPECT_EQ(Stored(text), "a\0\0\0\0\0"sv);
}

TEST(TextValue, IsKeptByItselfAndClearedByANullOrOverlappingSource) {
  Text_t text("abc");
  text.Set(text.Val());
  EXPECT_EQ(text.View(), "abc");
  text.Set(text.Val() + 1);
  EXPECT_EQ(text.View(), "");

  text.Set("abc");
  text.Set(text.View().substr(1));
  EXPECT_EQ(text.View(), "bc");
  text.Set(nullptr);
  EXPECT_EQ(text.View(), "");
}

TEST(TextValue, CountsOnlyTheBytesThatAreReadAsOverlap) {
  struct {
    char before[3] = "ab";
    Text_t text;
  } neighbours;
  neighbours.text.Set(neighbours.before);
  EXPECT_EQ(neighbours.text.View(), "ab");

  neighbours.before[2] = 'c';  // the source now runs on into the text
  neighbours.text.Set(reinterpret_cast<const char*>(&neighbours));
  EXPECT_EQ(neighbours.text.View(), "");
}

TEST(TextValue, IsComparedUpToItsTerminator) {
  const Text_t text("abcdefgh");
  EXPECT_TRUE(text == "abcde");
  EXPECT_TRUE(text != "abcdefgh");
  EXPECT_TRUE(text != "abcd");
  EXPECT_TRUE(Text_t() != nullptr);
  EXPECT_TRUE(RawText("ab\0x"sv) == RawText("ab\0y"sv));
}

TEST(TextValue, WithoutTerminatorIsViewedWholeAndEqualsOnlyItself) {
  const Text_t text = RawText("abcdef");
  EXPECT_EQ(text.View(), "abcdef");
  EXPECT_TRUE(text == text);
  EXPECT_TRUE(text != RawText("abcdef"));
}

TEST(BlockValue, IsCopiedAndComparedWhole) {
  const std::uint8_t bytes[] = {1, 0, 2, 1, 0, 3};
  Block_t blocks[] = {Block_t(bytes), Block_t(bytes + 3)};
  EXPECT_TRUE(blocks[0] != blocks[1]);
  EXPECT_TRUE(blocks[0] != nullptr);

  blocks[1].Set(blocks[0].Bytes());  // adjoins the target
  blocks[1].Set(blocks[1].Bytes());
  EXPECT_EQ(Stored(blocks[1]), (Bytes_t{1, 0, 2}));
  EXPECT_TRUE(blocks[0] == blocks[1]);

  blocks[1].Set(blocks[0].Val() + 1);
  blocks[0].Set(nullptr);
  EXPECT_EQ(Stored(blocks[1]), (Bytes_t{0, 0, 0}));
  EXPECT_EQ(Stored(blocks[0]), (Bytes_t{0, 0, 0}));
}

}  // namespace
