#include "core/defaults/code_lookup.h"

#include "utility/mv_number_text.h"

PdPdlCode_t GetPdlCode4Enums(const PdEnumFeature& definition, const char* text,
                             PdPdlLanguages::PdlLanguage_e language) {
  if (!definition.codes.GetPdlCode(language)) return {nullptr, false};
  if (text) return {text, true};
  return {definition.Option(definition.defaultOption).codes.GetPdlCode(language), false};
}

std::string FindNearestValue(std::span<const char* const> choices, std::int64_t value) {
  std::int64_t below = 0;
  if (choices.size() < 2 || !MvConvertFromString(choices.front(), below)) return {};
  if (value == below) return choices.front();
  for (std::size_t next = 1; next < choices.size(); ++next) {
    std::int64_t above = 0;
    if (!MvConvertFromString(choices[next], above)) return {};
    if (value <= above) return choices[above - value <= value - below ? next : next - 1];
    below = above;
  }
  return choices.back();
}
