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
    ExpectInSession({{"LANGUAGE", preferred}, {"LANG", "C.UTF-8"}}, PdGetAutoDetectedLanguage,
                    language);
}

TEST(Language, TheUsersListCountsOnlyUnderATranslatedMessagesLocale) {
  using enum PdLanguage_e;
  const std::pair<Environment, PdLanguage_e> cases[] = {
      {{{"LANGUAGE", "de"}}, kUSEnglish},
      {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, kUSEnglish},
      {{{"LANGUAGE", "de"}, {"LANG", "C"}}, kUSEnglish},
      {{{"LANGUAGE", "ja"}, {"LANG", "POSIX"}}, kUSEnglish},
      {{{"LANGUAGE", "fr"}, {"LC_ALL", "C.UTF-8"}}, kFrench},
      {{{"LANGUAGE", "fr"}, {"LC_ALL", "C"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, kUSEnglish},
      {{{"LANGUAGE", "fr"}, {"LC_MESSAGES", "C"}, {"LANG", "de_DE.UTF-8"}}, kUSEnglish},
      {{{"LANGUAGE", "fr"}, {"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "C"}}, kFrench},
      {{{"LANGUAGE", "it"}, {"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "C"}}, kItalian},
      {{{"LANGUAGE", "pt_BR:de"}, {"LANG", "en_US.UTF-8"}}, kGerman},
      {{{"LANGUAGE", ""}, {"LANG", "es_ES.UTF-8"}}, kSpanish},
      {{{"LANGUAGE", "zh_TW"}, {"LANG", "C.UTF-8"}}, kTraditionalChinese},
      {{{"LANG", "zh_HK.UTF-8"}}, kTraditionalChinese},
      {{{"LANGUAGE", "zh_Hant"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, kTraditionalChinese},
      {{{"LC_ALL", "zh_CN.UTF-8"}}, kSimplifiedChinese},
      {{{"LANGUAGE", "zh_SG"}, {"LANG", "de_DE.UTF-8"}}, kSimplifiedChinese},
  };
  for (const auto& [environment, language] : cases)
    ExpectInSession(environment, PdGetAutoDetectedLanguage, language);
}

TEST(Language, AnIdentifierIsMatchedByItsFirstTwoSubtags) {
  using enum MvLocalization::OsLanguage_e;
  ExpectInSession(
      {{"LANGUAGE", "en_CA:en:EN-us:fil:sv-FI:sv-SE:sr-BA:sr-Latn-BA:sr-Cyrl:nl_BE"},
       {"LANG", "C.UTF-8"}},
      MvLocalization::GetPreferredLanguages,
      std::vector{kEnglishUnitedStates, kEnglish, kSwedishFinland, kSwedish, kSerbianCyrillicBosnia,
                  kSerbianLatinBosnia, kSerbianLatin, kDutchBelgium});
}

}  // namespace
