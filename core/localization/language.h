// The nine languages that the driver speaks, and which of them suits the user.
#pragma once

#include <cstdint>

// In the order of the options of `gc_dfLanguage`.
enum class PdLanguage_e : std::uint32_t {
  kUSEnglish,
  kFrench,
  kItalian,
  kGerman,
  kSpanish,
  kSimplifiedChinese,
  kKorean,
  kTraditionalChinese,
  kJapanese,
  kAutomatic,  // no language itself: asks for the one that PdGetAutoDetectedLanguage finds
};

// The first of the user's preferred languages that the driver speaks, else English. Always English
// in the job filter.
PdLanguage_e PdGetAutoDetectedLanguage();
