#include <gtest/gtest.h>

#include "utility/mv_text.h"

namespace {

using namespace std::string_view_literals;

TEST(Utf8Copy, NeverCutsACharacterAndFillsWithZeros) {
  const std::pair<const char*, std::string_view> cases[] = {
      {"abé", "ab\0\0"sv},       {"abé", "abé\0"sv},
      {"€", "\0\0\0"sv},         {"\xE9", "?\0\0\0"sv},
      {"éab\xC0\xAF", "??\0"sv}, {"a\xE2\x82", "a??\0"sv},
      {nullptr, "\0\0"sv},       {"a", ""sv}};
  for (const auto& [source, expected] : cases) {
    std::string destination(expected.size(), 'x');
    MvUtf8Copy(destination.data(), source, destination.size());
    EXPECT_EQ(destination, expected);
  }
}

TEST(Utf8Converter, ConvertsBothWaysAndMarksWhatIsMalformed) {
  EXPECT_STREQ(MvUtf8Converter(L"aé€😀").c_str(), "aé€😀");
  EXPECT_STREQ(MvUtf8Converter(L"\x110000").c_str(), "?");
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"aé€😀", L"aé€😀"},
      {"\xC0\xAF", L"??"},
      {"\xC3Z", L"?Z"},
      {"\x80\xE2\x82", L"???"},
      {"\xFF\xBF\xBF\xBF\xBF\xBF\xBF\xBF", L"????????"},
      {nullptr, L""}};
  for (const auto& [utf8, wide] : cases) {
    const MvUtf8Converter converter(utf8);
    EXPECT_STREQ(static_cast<const wchar_t*>(converter), wide);
    EXPECT_STREQ(converter.c_str(), utf8 ? utf8 : "");
  }
}

TEST(Latin1, ConvertsTheWholeTextOrNothing) {
  EXPECT_EQ(MvUtf8ToLatin1("é?ÿ"), "\xE9?\xFF");
  for (const auto* text : {"é€", "é\xE9", "\xC1\xA9"}) EXPECT_EQ(MvUtf8ToLatin1(text), text);
}

TEST(Identifier, KeepsOnlyAsciiLettersDigitsAndUnderscores) {
  EXPECT_EQ(MvIdentifierToLower("PI-Tray_1 É\xC9\0x"sv), "pitray_1");
}

TEST(Trim, TakesWhiteSpaceOffTheEndsOnly) {
  EXPECT_EQ(MvTrim(" \ta b\r\n"), "a b");
  EXPECT_EQ(MvTrim(" \v\f"), "");
}

}  // namespace
