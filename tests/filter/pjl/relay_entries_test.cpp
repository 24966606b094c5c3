#include "filter/pjl/relay_entries.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

std::string Format(const BrindelStringControl& v) { return FormatCertFlexStringValue(v.text); }
std::string Format(const BrindelNumericControl& v) { return FormatCertFlexNumericValue(v); }
std::string Format(const BrindelToggleControl& v) { return FormatCertFlexToggleValue(v); }
std::string Format(const BrindelDateTimeControl& v) { return FormatCertFlexDateTimeValue(v); }
std::string Format(const BrindelTextControl& v) { return FormatCertFlexStringValue(v.text); }
std::string Format(const BrindelSelectControl& v) { return FormatCertFlexSelectValue(v.text); }

// Each entry as "type:id=value ", then the result.
std::string Decode(const std::string& block) {
  const std::vector<std::uint8_t> data(block.begin(), block.end());
  std::vector<PdCertFlexContent> entries(1);
  const bool complete = PdDecodeRelayServerSettings(data, entries);
  std::string text;
  for (const PdCertFlexContent& entry : entries)
    text += std::to_string(static_cast<int>(entry.type)) + ':' + entry.contentId.data() + '=' +
            std::visit([](const auto& value) { return Format(value); }, entry.value) + ' ';
  return text + (complete ? "ok" : "failed");
}

TEST(RelayEntries, ReadsEveryKindOfValue) {
  EXPECT_EQ(Decode("\0\6"
                   "\1s\0\xe9\0"
                   "\2n\0\xff\xff\xff\xfe"
                   "\3t\0\0"
                   "\4d\0\x00\x63\x0c\x1f\x17\x3b\xf6\xe2"
                   "\5x\0text\0"
                   "\6p\0pick\0"
                   "\1unread\0\0"s),
            "1:s=? 2:n=-2 3:t=false 4:d=99,12,31,23,59,-10,-30 5:x=text 6:p=pick ok");
}

TEST(RelayEntries, CutsLongTextsButReadsPastThem) {
  const auto x = [](std::size_t count) { return std::string(count, 'x'); };
  EXPECT_EQ(Decode("\0\3\1"s + x(20) + '\0' + x(300) + "\0\x09\0"s + x(300) + "\0\6\0"s + x(15) +
                   "é" + '\0'),
            "1:" + x(16) + '=' + x(256) + " 9:=" + x(120) + " 6:=" + x(15) + " ok");
}

TEST(RelayEntries, TellsWhatABrokenBlockStillHolds) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string(65535, 0), "ok"},
      {std::string(65536, 0), "failed"},
      {"\0"s, "failed"},
      {"\0\7\3t\0\1"s, "failed"},
      {"\0\3"s, "ok"},
      {"\0\2\3t\0\1\0\0\0\0"s, "3:t=true 0:= ok"},
      {"\0\2\3t\0"s, "3:t=true failed"},
      {"\0\2\4d\0\x07\xe8\2"s, "4:d=2024,2,0,0,0,0,0 failed"},
      {"\0\2\1s\0unended"s, "1:s= ok"},
      {"\0\2\2unended"s, "2:=0 failed"},
  };
  for (const auto& [block, expected] : cases) EXPECT_EQ(Decode(block), expected);
}

}  // namespace
