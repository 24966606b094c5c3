#include "core/localization/localization.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "core/record/settings.h"

namespace {

constexpr unsigned long sc_endRow = 2023;

std::string Text(PdLanguage_e language, unsigned long id) { return DoLocalize(language, id).first; }

TEST(Localization, EachLanguageReadsItsOwnColumn) {
  constexpr unsigned long sc_nativeName = 2;
  const struct {
    PdLanguage_e language;
    const char* name;
  } cases[] = {
      {PdLanguage_e::kUSEnglish, "English"},       {PdLanguage_e::kFrench, "Français"},
      {PdLanguage_e::kItalian, "Italiano"},        {PdLanguage_e::kGerman, "Deutsch"},
      {PdLanguage_e::kSpanish, "Español"},         {PdLanguage_e::kSimplifiedChinese, "简体中文"},
      {PdLanguage_e::kKorean, "한국어"},           {PdLanguage_e::kTraditionalChinese, "繁體中文"},
      {PdLanguage_e::kJapanese, "日本語"},         {static_cast<PdLanguage_e>(9), "English"},
      {static_cast<PdLanguage_e>(100), "English"}, {static_cast<PdLanguage_e>(-1), "English"},
  };
  for (const auto& [language, name] : cases) EXPECT_EQ(Text(language, sc_nativeName), name);
}

TEST(Localization, RowsKeepTheirIdsToTheEndOfTheTable) {
  EXPECT_STREQ(LocalizeFeature(PdLanguage_e::kUSEnglish, 0), L"US - 426");
  EXPECT_STREQ(LocalizeFeature(PdLanguage_e::kUSEnglish, 95), L"mm [8.0…26.0]");
  EXPECT_STREQ(LocalizeFeature(PdLanguage_e::kUSEnglish, 130), L"Paper Size");
  EXPECT_STREQ(LocalizeFeature(PdLanguage_e::kGerman, 739), L"Zoll");
  EXPECT_STREQ(LocalizeFeature(PdLanguage_e::kKorean, sc_endRow - 1), L"Key");
}

TEST(Localization, BlankRowsAndIdsBeyondTheTableGiveTheEmptyText) {
  for (std::uint32_t language = 0; language < gc_dfLanguage.OptionCount(); ++language)
    for (const auto id : {675UL, 918UL, 952UL, sc_endRow, sc_endRow + 1, gc_noLabel})
      EXPECT_STREQ(LocalizeFeature(PdLanguage_e{language}, id), L"") << id;
}

TEST(Localization, AnOptionIsNamedOnlyIfItExistsAndHasALabel) {
  using Result = std::pair<const std::string, bool>;
  constexpr auto sc_english = PdLanguage_e::kUSEnglish;
  EXPECT_EQ(GetLocalizedOption(sc_english, gc_dfStaple, std::uint8_t{1}),
            Result("Left Corner", true));
  EXPECT_EQ(GetLocalizedOption(sc_english, gc_dfDuplex, std::uint8_t{1}), Result("", true));
  EXPECT_EQ(GetLocalizedOption(sc_english, gc_dfStaple, std::uint8_t{8}), Result("", true));
  EXPECT_EQ(GetLocalizedOption(sc_english, gc_dfStaple, std::uint16_t{257}), Result("", true));
  EXPECT_EQ(GetLocalizedOption(sc_english, gc_dfFeedDirTray1, std::uint8_t{0}), Result("", true));
  EXPECT_EQ(DoLocalize(sc_english, gc_dfStaple.localizationId, false), Result("Staple", false));
}

void ExpectSettingName(PdLanguage_e language, unsigned long id) {
  // The screen settings and creep have a row, but no name.
  const bool isLeftBlank =
      id == gc_noLabel || id == gc_dfCreep.localizationId ||
      (id >= gc_dfScreenFreqCyan.localizationId && id <= gc_dfScreenDotBlack.localizationId);
  EXPECT_EQ(Text(language, id).empty(), isLeftBlank) << id;
}

// A user must be able to tell a setting's options apart, and a page size is found by its name.
void ExpectDistinctOptionNames(PdLanguage_e language, const PdEnumFeature& definition) {
  std::set<std::string> names;
  for (const auto& option : definition.options) {
    if (option.localizationId == gc_noLabel) continue;
    const auto name = Text(language, option.localizationId);
    EXPECT_NE(name, "") << option.name;
    EXPECT_TRUE(names.insert(name).second) << option.name << " repeats " << name;
  }
}

TEST(Localization, EverySettingAndOptionWithALabelHasAText) {
  for (std::uint32_t index = 0; index < gc_dfLanguage.OptionCount(); ++index) {
    const PdLanguage_e language{index};
    ForEachSetting([&]<class Dt>() {
      ExpectSettingName(language, Dt::sc_definition.localizationId);
      if constexpr (PdChoiceSetting<Dt> || PdCodedTextSetting<Dt>)
        ExpectDistinctOptionNames(language, Dt::sc_definition);
    });
    for (const auto& size : gc_dfPageSize.options)
      EXPECT_LT(Text(language, size.localizationId).size(), DtPageSizeName::sc_size) << size.name;
  }
}

}  // namespace
