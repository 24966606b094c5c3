// The user's preferred languages, whether or not the driver speaks them.
#pragma once

#include <cstdint>
#include <vector>

struct MvLocalization {
  MvLocalization() = delete;

  enum class OsLanguage_e : std::uint32_t {
    kEnglishUnitedStates,
    kEnglish,
    kJapanese,
    kGerman,
    kFrench,
    kItalian,
    kSpanish,
    kPortuguese,
    kRussian,
    kDutch,
    kTurkish,
    kPolish,
    kChineseTraditional,
    kChineseSimplified,
    kKorean,
    kThai,
    kAlbanian,
    kBelarusian,
    kBosnian,
    kBulgarian,
    kCatalan,
    kCroatian,
    kCzech,
    kDanish,
    kDutchBelgium,
    kEstonian,
    kFinnish,
    kGreek,
    kHungarian,
    kIcelandic,
    kIrish,
    kLatvian,
    kLithuanian,
    kLuxembourgish,
    kMacedonian,
    kMaltese,
    kNorwegianBokmal,
    kNorwegianNynorsk,
    kRomanian,
    kRomansh,
    kSerbianCyrillicBosnia,
    kSerbianLatinBosnia,
    kSerbianCyrillic,
    kSerbianLatin,
    kSlovak,
    kSlovenian,
    kSwedishFinland,
    kSwedish,
    kUkrainian,
  };

  // The most wanted first, less those that have no value above. Read once for each process.
  static const std::vector<OsLanguage_e>& GetPreferredLanguages();
};
