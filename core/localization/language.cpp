#include "core/localization/language.h"

#include <utility>

#include "core/localization/os_language.h"

namespace {

using enum MvLocalization::OsLanguage_e;

constexpr std::pair<PdLanguage_e, MvLocalization::OsLanguage_e> sc_languageMappings[] = {
    {PdLanguage_e::kUSEnglish, kEnglishUnitedStates},
    {PdLanguage_e::kUSEnglish, kEnglish},
    {PdLanguage_e::kJapanese, kJapanese},
    {PdLanguage_e::kGerman, kGerman},
    {PdLanguage_e::kFrench, kFrench},
    {PdLanguage_e::kItalian, kItalian},
    {PdLanguage_e::kSpanish, kSpanish},
    {PdLanguage_e::kSimplifiedChinese, kChineseSimplified},
    {PdLanguage_e::kTraditionalChinese, kChineseTraditional},
    {PdLanguage_e::kKorean, kKorean},
};

}  // namespace

PdLanguage_e PdGetAutoDetectedLanguage() {
  for (const auto preferred : MvLocalization::GetPreferredLanguages())
    for (const auto& [language, osLanguage] : sc_languageMappings)
      if (osLanguage == preferred) return language;
  return PdLanguage_e::kUSEnglish;
}
