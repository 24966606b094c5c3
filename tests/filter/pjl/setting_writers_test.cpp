#include "filter/pjl/setting_writers.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using enum PjlOutputKind_e;
using ColorName_t = DtCustomMediaColorNamePBTray;

TEST(FormatPjlSetLine, QuotesAllButWordsAndIntegers) {
  for (const std::string bare : {"", "-", "-12", "Ab3"})
    EXPECT_EQ(FormatPjlSetLine("K", bare, PjlQuoting_e::kWhenNeeded),
              "@PJL SET K=" + bare + "\r\n");
  for (const std::string text : {"1.5", "-1.5", "--", "-a", "A B", "a_b", "é"})
    EXPECT_EQ(FormatPjlSetLine("K", text, PjlQuoting_e::kWhenNeeded),
              "@PJL SET K=\"" + text + "\"\r\n");
  EXPECT_EQ(FormatPjlSetLine("K", "", PjlQuoting_e::kAlways), "@PJL SET K=\"\"\r\n");
  EXPECT_EQ(FormatPjlSetLine("K", "A B", PjlQuoting_e::kNever), "@PJL SET K=A B\r\n");
  EXPECT_EQ(FormatPjlSetLine("", "A", PjlQuoting_e::kAlways), "");
}

TEST(FormatPjlSetLine, LetsNoValueEndItsQuotesOrItsLine) {
  EXPECT_EQ(FormatPjlSetLine("K", "a\"\r\n@PJL\x1b\x7f\0\x80"s, PjlQuoting_e::kWhenNeeded),
            "@PJL SET K=\"a'  @PJL   \x80\"\r\n");
}

TEST(ConvertToPjlRange, WritesInThePrintersUnit) {
  const std::pair<int, std::string> cases[] = {{0, "0"},    {-499, "0"},   {1499, "1"},
                                               {1500, "2"}, {-1499, "-1"}, {-1500, "-2"}};
  for (const auto& [stored, number] : cases) {
    PdCoreData record;
    record.Member<DtCutMarkHoriShift>().Set(stored);
    std::string header = "before ";
    ConvertToPjlRange<DtCutMarkHoriShift>(nullptr, nullptr, &header, &record, kPostScript);
    ConvertToPjlRange<DtCutMarkHoriShift>(nullptr, nullptr, &header, &record, PjlOutputKind_e{3});
    ConvertToPjlRange<DtGutter>(nullptr, nullptr, &header, &record, kPostScript);
    EXPECT_EQ(header, "before @PJL SET TOMBOHORIZSHIFT=" + number + "\r\n");
  }
}

TEST(ConvertToPjlRange, ReadsTheLeadingNumberOfTheFirstExactKey) {
  const std::pair<std::string, int> cases[] = {
      {"25", 25000}, {"-3", -3000}, {"2.5", 2000}, {"", 7}, {"abc", 7}};
  for (const auto& [text, stored] : cases) {
    const PjlKeyValues_t list = {
        {"tombosize", "8"}, {"TOMBOSIZE ", "8"}, {"TOMBOSIZE", text}, {"TOMBOSIZE", "9"}};
    PdCoreData record;
    record.Member<DtCutLength>().Set(7);
    ConvertToPjlRange<DtCutLength>(&list, &record, nullptr, nullptr, PjlOutputKind_e{0});
    EXPECT_EQ(record.Member<DtCutLength>().Val(), stored) << text;
  }
}

TEST(ConvertToPjlArray, ReadsWhatFitsAndKeepsTheTextWhenThereIsNoValue) {
  PdCoreData record;
  for (const std::string& value : {std::string(30, 'x'), ""s}) {
    const PjlKeyValues_t list = {{"MEDIACOLORNAME", value}};
    ConvertToPjlArray<ColorName_t>(ColorName_t::sc_definition, &list, &record, nullptr, nullptr,
                                   kOther);
    EXPECT_EQ(record.Member<ColorName_t>().View(), std::string(20, 'x'));
  }
}

TEST(SettingWriters, DoNothingWithBothDirectionsOrNeither) {
  const PjlKeyValues_t list = {{"TOMBOSIZE", "25"}, {"MEDIACOLORNAME", "Teal"}};
  PdCoreData record;
  std::string header;
  for (PdCoreData* both : {&record, static_cast<PdCoreData*>(nullptr)}) {
    ConvertToPjlRange<DtCutLength>(&list, both, &header, both, kPostScript);
    ConvertToPjlArray<ColorName_t>(ColorName_t::sc_definition, &list, both, &header, both,
                                   kPostScript);
    ConvertToPjlSingleWithAlternative<DtPureBlack>(&list, both, &header, both, "3", kPostScript);
    ConvertToPjlArrayWithAlternative<DtToneCurveImage>(&list, both, &header, both, "3",
                                                       kPostScript);
  }
  ConvertToPjlSingleWithAlternative<DtPureBlack>(nullptr, nullptr, &header, &record, nullptr,
                                                 kPostScript);
  EXPECT_EQ(header, "");
  EXPECT_EQ(record.Member<DtCutLength>().Val(), 0);
  EXPECT_EQ(record.Member<ColorName_t>().View(), "");
}

}  // namespace
