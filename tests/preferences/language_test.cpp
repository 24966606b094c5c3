#include "core/localization/language.h"

#include "core/localization/os_language.h"
#include "tests/preferences/session.h"

namespace {

TEST(Language, TheFirstPreferredLanguageThatTheDriverSpeaksDecides) {
  using enum PdLanguage_e;
  const std::pair<const char*, PdLanguage_e> cases[] = {
      {"", kUSEnglish},
      {"C:pt_BR", kUSEnglish},
      {"en_GB:de", kUSEnglish},
      {"nl:fr-FR:en-US", kFrench},
      {"it", kItalian},
      {"de_CH.UTF-8", kGerman},
      {"es-419", kSpanish},
      {"pt-BR:ko-KR", kKorean},
      {"ja_JP", kJapanese},
      {"zh-Hans-TW", kSimplifiedChinese},
      {"zh_CN", kSimplifiedChinese},
      {"zh-CN", kSimplifiedChinese},
      {"zh-Hant-CN", kTraditionalChinese},
      {"zh", kTraditionalChinese},
  };
  for (const auto& [preferred, language] : cases)
    ExpectInSession({{"LANGUAGE", preferred}}, PdGetAutoDetectedLanguage, language);
}

TEST(Language, AnIdentifierIsMatchedByItsFirstTwoSubtags) {
  using enum MvLocalization::OsLanguage_e;
  ExpectInSession(
      {{"LANGUAGE", "en_CA:en:EN-us:fil:sv-FI:sv-SE:sr-BA:sr-Latn-BA:sr-Cyrl:nl_BE"}},
      MvLocalization::GetPreferredLanguages,
      std::vector{kEnglishUnitedStates, kEnglish, kSwedishFinland, kSwedish, kSerbianCyrillicBosnia,
                  kSerbianLatinBosnia, kSerbianLatin, kDutchBelgium});
}

}  // namespace
