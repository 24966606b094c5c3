#include "core/features/features.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "core/record/settings.h"

namespace {

// What the catalogue holds in all.
struct Census {
  void Add(const PdEnumFeature& definition) {
    ++choices;
    keywords += definition.codes.ppdCode != nullptr;
    for (const auto& option : definition.options) {
      ++options;
      ppdChoices += option.codes.ppdCode != nullptr;
      psCodes += option.codes.psCode != nullptr;
      pjlValues += option.codes.pjlCode != nullptr;
    }
  }
  template <class T>
  void Add(const PdRangeFeature<T>& definition) {
    ++numbers;
    keywords += definition.codes.ppdCode != nullptr;
  }
  void Add(const PdStringFeature&) { ++texts; }

  int choices = 0, numbers = 0, texts = 0, keywords = 0;
  int options = 0, ppdChoices = 0, psCodes = 0, pjlValues = 0;
};

// The record version covers no code, and no definition that is outside the record.
TEST(Catalogue, HasLostNoDefinitionOrCode) {
  Census census;
#define PD_CHOICE_FEATURE(Name, ...) census.Add(gc_df##Name);
#define PD_OPEN_FEATURE PD_CHOICE_FEATURE
#define PD_NUMBER_FEATURE PD_CHOICE_FEATURE
#define PD_TEXT_FEATURE PD_CHOICE_FEATURE
#include "core/features/catalogue.def"

  EXPECT_EQ(census.choices, 440);
  EXPECT_EQ(census.numbers, 84);
  EXPECT_EQ(census.texts, 56);
  EXPECT_EQ(census.keywords, 108);
  EXPECT_EQ(census.options, 1972);
  EXPECT_EQ(census.ppdChoices, 488);
  EXPECT_EQ(census.psCodes, 553);
  EXPECT_EQ(census.pjlValues, 812);
}

TEST(Catalogue, GivesNumbersLimitsThatFitTheirMemberAndHoldTheirDefault) {
  ForEachSetting([]<class Dt>() {
    if constexpr (PdNumberSetting<Dt>) {
      constexpr auto& definition = Dt::sc_definition;
      using Stored_t = typename Dt::Value_t;
      EXPECT_TRUE(std::in_range<Stored_t>(definition.minimum) &&
                  std::in_range<Stored_t>(definition.maximum) &&
                  definition.minimum <= definition.defaultValue &&
                  definition.defaultValue <= definition.maximum)
          << Dt::sc_name;
    }
  });
}

TEST(Catalogue, ListsAPpdCodeForEachValueOfANumberWithAKeyword) {
  for (const auto* definition : {&gc_dfNumLines, &gc_dfJobCharSize}) {
    std::uint32_t value = definition->minimum;
    for (const char* code : definition->ppdCodes) EXPECT_EQ(code, std::to_string(value++));
    EXPECT_EQ(value, definition->maximum + 1);
  }
}

TEST(EnumFeature, AnswersForAnyIndex) {
  EXPECT_STREQ(gc_dfPageSize.Option(PdPageSize_e::kQVLetterTab).codes.pjlCode, "LETTERTAB");
  EXPECT_STREQ(gc_dfPageSize.Option(PdPageSize_e::kCustom).name, "A4");
  EXPECT_STREQ(gc_dfPageSize.Option(std::numeric_limits<std::uint32_t>::max()).name, "A4");

  const auto& none = gc_dfFeedDirTray1.Option(0);
  EXPECT_EQ(none.localizationId, gc_noLabel);
  EXPECT_EQ(none.name, nullptr);
  EXPECT_EQ(none.codes.GetFirstAvailablePdlCode(), nullptr);
}

TEST(PdlLanguages, GivesTheCodeOfALanguageOrTheFirstThatExists) {
  using enum PdPdlLanguages::PdlLanguage_e;
  PdPdlLanguages codes("", "ps", "other", "pjl", PdPdlLanguages::PjlMode_e::kAlways);
  EXPECT_STREQ(codes.GetPdlCode(PdPdlLanguages::PdlLanguage_e{4}), "");

  for (const auto& [language, code] : {std::pair{kPpd, &codes.ppdCode},
                                       {kPs, &codes.psCode},
                                       {kOther, &codes.otherCode},
                                       {kPjl, &codes.pjlCode}}) {
    EXPECT_STREQ(codes.GetPdlCode(language), *code);
    EXPECT_STREQ(codes.GetFirstAvailablePdlCode(), *code);
    *code = nullptr;
  }
  EXPECT_EQ(codes.GetFirstAvailablePdlCode(), nullptr);
}

}  // namespace
