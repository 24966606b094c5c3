#include "dialog/summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/localization.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

PdSummary_t Summarize(const PdCoreData& coreData, PdLanguage_e language = PdLanguage_e::kUSEnglish,
                      PdMeasuringUnit_e unit = PdMeasuringUnit_e::kMetric) {
  PdSummary_t summary{{"Left over", "from an earlier call"}};
  PDConvertToSummary(coreData, summary, language, unit);
  return summary;
}

std::optional<std::string> ValueOf(const PdSummary_t& summary, std::string_view name) {
  for (const auto& pair : summary)
    if (pair.first == name) return pair.second;
  return std::nullopt;
}

PdCoreData FilledWith(std::uint8_t byte) {
  std::array<std::uint8_t, gc_coreDataSize> image;
  image.fill(byte);
  return PdCoreData(image);
}

TEST(Summary, ListsFortySettingsInRecordOrder) {
  std::vector<std::string> names;
  for (const auto& [name, value] : Summarize(PdCoreData())) names.push_back(name);

  EXPECT_THAT(
      names,
      ElementsAre("Imposition", "Binding Position", "Combination", "Paper Size", "Output Tray",
                  "Staple", "Punch", "Printed Side for Top Sheet", "Printed Side for Last Sheet",
                  "Feed Direction", "Sort/Group", "Fold", "Folding Direction", "Fold and Staple",
                  "Spine Corner Forming Strength", "PI Front Cover Tray", "Front Cover Tray",
                  "Back Cover Tray", "PI Back Cover Tray", "Cover Print Mode", "Cover Tray",
                  "Cover Crease", "Output Color", "Color Bar", "Color Settings Information",
                  "Number of Lines", "Font Size", "Auto Image Adjustment", "Resolution", "Object",
                  "Toner Save Mode", "Image Position", "Date/Time", "Date", "Time", "Position",
                  "Font", "Color", "Print Mode", "Output Method"));
}

// The print dialog keys its summary by name, so a name used twice would hide a setting.
TEST(Summary, NamesDifferInEveryLanguage) {
  for (std::uint32_t index = 0; index < gc_dfLanguage.OptionCount(); ++index) {
    const PdLanguage_e language{index};
    std::set<std::string> names;
    for (const auto* heading : {&gc_dfPageSize, &gc_dfOrientation, &gc_dfInputSlot})
      names.insert(DoLocalize(language, heading->localizationId).first);
    for (const auto& [name, value] : Summarize(PdCoreData(), language)) names.insert(name);
    EXPECT_EQ(names.size(), 43U) << gc_dfLanguage.Option(language).name;
  }
}

TEST(Summary, ShowsChoicesAndNumbersAndLeavesOutWhatHasNoWords) {
  PdCoreData coreData;
  coreData.Member<DtStaple>().Set(PdStaple_e::k1StapleLeft);
  coreData.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_e::kB4);
  coreData.Member<DtNumLines>().Set(3);
  coreData.Member<DtDateStyle>().Set(PdDateStyle_e::kNone);
  coreData.Member<DtDuplex>().Set(PdDuplex_e::kTrue);

  const auto summary = Summarize(coreData);
  EXPECT_EQ(ValueOf(summary, "Staple"), "Left Corner");
  EXPECT_EQ(ValueOf(summary, "Paper Size"), "JIS-B4");
  EXPECT_EQ(ValueOf(summary, "Number of Lines"), "3");
  EXPECT_EQ(ValueOf(summary, "Date"), std::nullopt);
  EXPECT_EQ(summary.size(), 39U);
}

TEST(Summary, ShowsAChoiceBeyondItsOptionsAsTheDefault) {
  PdCoreData coreData;
  coreData.Member<DtStaple>().SetVal(8);
  coreData.Member<DtTargetPaperSize>().SetVal(29);
  coreData.Member<DtPrintedSideFirst>().SetVal(255);

  const auto summary = Summarize(coreData);
  EXPECT_EQ(ValueOf(summary, "Staple"), "Off");
  EXPECT_EQ(ValueOf(summary, "Paper Size"), "Default");
  EXPECT_EQ(ValueOf(summary, "Printed Side for Top Sheet"), "Outside");
}

TEST(Summary, SpellsOutACustomSizeInTheUsersUnit) {
  using enum PdMeasuringUnit_e;
  const struct {
    const char* name;
    MvDimension size;
    PdMeasuringUnit_e unit;
    PdLanguage_e language;
    const char* text;
  } cases[] = {
      {"Card", {900'000, 550'000}, kMetric, PdLanguage_e::kUSEnglish, "Card (9.0x5.5 cm)"},
      {"", {2'100'004, 2'100'005}, kMetric, PdLanguage_e::kFrench, " (21.0x21.0 cm)"},
      {"Card", {2'159'000, 2'794'000}, kInch, PdLanguage_e::kUSEnglish, "Card (8.50x11.00 inch)"},
      {"Brief", {2'159'000, 2'794'000}, kInch, PdLanguage_e::kGerman, "Brief (8.50x11.00 Zoll)"},
  };
  for (const auto& [name, size, unit, language, text] : cases) {
    PdCoreData coreData;
    coreData.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_e::kCustom);
    coreData.Member<DtTargetPaperSizeName>().Set(name);
    coreData.Member<DtCustomTargetPaperSizeWidth>().Set(size.width);
    coreData.Member<DtCustomTargetPaperSizeHeight>().Set(size.height);

    const auto label = DoLocalize(language, gc_dfTargetPaperSize.localizationId).first;
    EXPECT_EQ(ValueOf(Summarize(coreData, language, unit), label), text);
  }
}

TEST(Summary, ShowsNoTextOfTheRecordButACustomSizesName) {
  // Every text, the passwords among them, is a run of tildes without a terminator.
  auto coreData = FilledWith('~');
  for (const auto& [name, value] : Summarize(coreData)) EXPECT_THAT(value, Not(HasSubstr("~")));

  coreData.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_e::kCustom);
  EXPECT_THAT(ValueOf(Summarize(coreData), "Paper Size").value_or(""),
              testing::StartsWith(std::string(DtTargetPaperSizeName::sc_size, '~') + " ("));
}

}  // namespace
