#include "core/localization/os_language.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/user_preferences.h"

namespace {

using OsLanguage_e = MvLocalization::OsLanguage_e;
using enum MvLocalization::OsLanguage_e;

struct LanguageId2Enum {
  OsLanguage_e value;
  std::string_view language;
  std::array<std::string_view, 4> variants = {};  // the regions and scripts that select this row
};

// The last row of a language also stands for every variant that no row names.
constexpr LanguageId2Enum languagesmap[] = {
    {kEnglishUnitedStates, "en", {"US", "CA", "CB"}},
    {kEnglish, "en"},
    {kJapanese, "ja"},
    {kGerman, "de"},
    {kFrench, "fr"},
    {kItalian, "it"},
    {kSpanish, "es"},
    {kPortuguese, "pt"},
    {kRussian, "ru"},
    {kSwedishFinland, "sv", {"FI"}},
    {kSwedish, "sv"},
    {kDutchBelgium, "nl", {"BE"}},
    {kDutch, "nl"},
    {kTurkish, "tr"},
    {kPolish, "pl"},
    {kChineseSimplified, "zh", {"Hans", "SG", "CN"}},
    {kChineseTraditional, "zh", {"Hant", "HK", "MO", "TW"}},
    {kKorean, "ko"},
    {kThai, "th"},
    {kAlbanian, "sq"},
    {kBelarusian, "be"},
    {kBosnian, "bs"},
    {kBulgarian, "bg"},
    {kCatalan, "ca"},
    {kCroatian, "hr"},
    {kCzech, "cs"},
    {kDanish, "da"},
    {kEstonian, "et"},
    {kFinnish, "fi"},
    {kGreek, "el"},
    {kHungarian, "hu"},
    {kIcelandic, "is"},
    {kIrish, "ga"},
    {kLatvian, "lv"},
    {kLithuanian, "lt"},
    {kLuxembourgish, "lb"},
    {kMacedonian, "mk"},
    {kMaltese, "mt"},
    {kNorwegianBokmal, "nb"},
    {kNorwegianNynorsk, "nn"},
    {kRomanian, "ro"},
    {kRomansh, "rm"},
    {kSerbianCyrillicBosnia, "sr", {"BA"}},
    {kSerbianLatinBosnia, "sr", {"Latn", "BA"}},
    {kSerbianCyrillic, "sr", {"SP"}},
    {kSerbianLatin, "sr"},
    {kSlovak, "sk"},
    {kSlovenian, "sl"},
    {kUkrainian, "uk"},
};

constexpr std::string_view sc_sDelims = "-_:";

// Takes the first subtag off an identifier such as "zh-Hans-CN" or "en_US".
std::string_view TakeSubtag(std::string_view& identifier) {
  const auto subtag = identifier.substr(0, identifier.find_first_of(sc_sDelims));
  identifier.remove_prefix(std::min(subtag.size() + 1, identifier.size()));
  return subtag;
}

std::optional<OsLanguage_e> FindLanguage(std::string_view identifier) {
  const auto language = TakeSubtag(identifier);
  const auto variant = TakeSubtag(identifier);
  std::optional<OsLanguage_e> found;
  for (const auto& row : languagesmap) {
    if (row.language != language) continue;
    found = row.value;
    if (!variant.empty() && std::ranges::count(row.variants, variant)) break;
  }
  return found;
}

}  // namespace

const std::vector<OsLanguage_e>& MvLocalization::GetPreferredLanguages() {
  static const auto s_languages = [] {
    std::vector<OsLanguage_e> languages;
    for (const auto& identifier : platform::PreferredLanguages())
      if (const auto language = FindLanguage(identifier)) languages.push_back(*language);
    return languages;
  }();
  return s_languages;
}
