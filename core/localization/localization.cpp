#include "core/localization/localization.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "utility/mv_text.h"

namespace {

// The language of each column of texts.def.
constexpr std::array sc_columns{PdLanguage_e::kUSEnglish,
                                PdLanguage_e::kJapanese,
                                PdLanguage_e::kFrench,
                                PdLanguage_e::kItalian,
                                PdLanguage_e::kGerman,
                                PdLanguage_e::kSpanish,
                                PdLanguage_e::kTraditionalChinese,
                                PdLanguage_e::kSimplifiedChinese,
                                PdLanguage_e::kKorean};

// As enumerators, the keys must be unique and each counts the rows above it.
enum Row_e : unsigned long {
#define PD_TRANSLATED(id, key, ...) key,
#define PD_BLANK(id, key) key,
#include "core/localization/texts.def"
  kRowCount
};

constexpr bool AreAllFilled(const auto&... texts) { return ((texts[0] != '\0') && ...); }

#define PD_TRANSLATED(id, key, ...)                  \
  static_assert(key == id, "A row is out of place"); \
  static_assert(AreAllFilled(__VA_ARGS__), "A row lacks a language");
#define PD_BLANK(id, key) static_assert(key == id, "A row is out of place");
#include "core/localization/texts.def"

// The texts stand end to end and are found by offset: a table of pointers would have to be
// relocated, text by text, whenever a print dialog loads the plug-in.
#pragma GCC diagnostic ignored "-Woverlength-strings"
constexpr wchar_t sc_builtInLocalizations[] = L""
#define PD_TRANSLATED(id, key, a, b, c, d, e, f, g, h, i) \
  a "\0" b "\0" c "\0" d "\0" e "\0" f "\0" g "\0" h "\0" i "\0"
#define PD_BLANK(id, key) "\0\0\0\0\0\0\0\0\0"
#include "core/localization/texts.def"
    ;

// Where each text starts, row by row.
constexpr auto sc_offsets = [] {
  std::array<std::uint32_t, kRowCount * sc_columns.size()> offsets{
#define PD_SIZE(text) sizeof(L"" text) / sizeof(wchar_t),
#define PD_TRANSLATED(id, key, a, b, c, d, e, f, g, h, i) \
  PD_SIZE(a) PD_SIZE(b) PD_SIZE(c) PD_SIZE(d) PD_SIZE(e) PD_SIZE(f) PD_SIZE(g) PD_SIZE(h) PD_SIZE(i)
#define PD_BLANK(id, key) PD_UNIVERSAL(id, key, "")
#include "core/localization/texts.def"
#undef PD_SIZE
  };
  std::exclusive_scan(offsets.begin(), offsets.end(), offsets.begin(), std::uint32_t{0});
  return offsets;
}();

constexpr auto sc_columnOfLanguage = [] {
  std::array<std::uint8_t, gc_dfLanguage.OptionCount()> columns{};
  for (std::uint8_t column = 0; column < sc_columns.size(); ++column)
    columns[static_cast<std::size_t>(sc_columns[column])] = column;
  return columns;
}();

}  // namespace

const wchar_t* LocalizeFeature(PdLanguage_e language, unsigned long localizationId) {
  if (localizationId >= kRowCount) return L"";
  if (static_cast<std::size_t>(language) >= sc_columnOfLanguage.size())
    language = PdLanguage_e::kUSEnglish;
  const auto column = sc_columnOfLanguage[static_cast<std::size_t>(language)];
  return &sc_builtInLocalizations[sc_offsets[localizationId * sc_columns.size() + column]];
}

std::pair<const std::string, bool> DoLocalize(PdLanguage_e language, unsigned long localizationId,
                                              bool usable) {
  return {MvUtf8Converter::EncodeToUtf8(LocalizeFeature(language, localizationId)), usable};
}
