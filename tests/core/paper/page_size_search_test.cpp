#include "core/paper/page_size_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/localization/localization.h"

namespace {

using enum PdPageSize_e;

const wchar_t* NameOf(PdPageSize_e pageSize, PdLanguage_e language) {
  return LocalizeFeature(language, gc_dfPageSize.Option(pageSize).localizationId);
}

TEST(PageSizeSearch, WantsThePortraitSizeToTheMicrometre) {
  EXPECT_EQ(PdFindPageSizeForPaperExtensions(595.002, 841.998, L"Anything"), kA4);
  EXPECT_EQ(PdFindPageSizeForPaperExtensions(595.2, 842, nullptr), kCustom);
  EXPECT_EQ(PdFindPageSizeForPaperExtensions(842, 595, nullptr), kCustom);
  EXPECT_EQ(PdFindPageSizeForPaperExtensions(NAN, NAN, nullptr), kCustom);
}

TEST(PageSizeSearch, TellsEqualSizesApartByTheirNameInAnyLanguage) {
  for (const auto* name : {static_cast<const wchar_t*>(nullptr), L"", L"Anything"})
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648, 792, name), k9x11);
  for (const auto language : {PdLanguage_e::kUSEnglish, PdLanguage_e::kJapanese})
    EXPECT_EQ(PdFindPageSizeForPaperExtensions(648, 792, NameOf(kQVLetterTab, language)),
              kQVLetterTab);
}

TEST(PageSizeSearch, KeepsToALanguageThatIsGiven) {
  const PdPageSize_e candidates[] = {PdPageSize_e{30}, kA4, kPostcard};
  const wchar_t* name = NameOf(kPostcard, PdLanguage_e::kJapanese);
  EXPECT_EQ(PdFindPageSizeForPaperName(name, candidates, PdLanguage_e::kJapanese), kPostcard);
  EXPECT_EQ(PdFindPageSizeForPaperName(name, candidates, PdLanguage_e::kGerman), kCustom);
  EXPECT_EQ(PdFindPageSizeForPaperName(NameOf(kA4, PdLanguage_e::kGerman), candidates,
                                       PdLanguage_e::kGerman),
            kA4);
  EXPECT_EQ(PdFindPageSizeForPaperName(L"", candidates, PdLanguage_e::kGerman), candidates[0]);
  EXPECT_EQ(PdFindPageSizeForPaperName(L"", {}, PdLanguage_e::kGerman), kCustom);
}

}  // namespace
