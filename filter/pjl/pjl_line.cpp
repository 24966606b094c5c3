#include "filter/pjl/pjl_line.h"

#include <algorithm>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char MakeHarmless(char c) {
  constexpr char deleteCharacter = 0x7f;
  if (c == '"') return '\'';
  return static_cast<unsigned char>(c) < ' ' || c == deleteCharacter ? ' ' : c;
}

// Only a word or an integer can stand bare.
bool NeedsQuotes(std::string_view value) {
  return value.starts_with('-') ? !std::ranges::all_of(value.substr(1), IsDigit)
                                : !std::ranges::all_of(value, IsLetterOrDigit);
}

}  // namespace

std::string FormatPjlSetLine(std::string_view key, std::string_view value, PjlQuoting_e quoting) {
  if (key.empty()) return {};
  std::string text(value);
  std::ranges::transform(text, text.begin(), MakeHarmless);
  if (quoting == PjlQuoting_e::kAlways || (quoting != PjlQuoting_e::kNever && NeedsQuotes(text)))
    text = '"' + text + '"';
  return std::string("@PJL SET ").append(key).append("=").append(text).append("\r\n");
}

bool IsPjlModeApplicable(PjlOutputKind_e kind, PdPdlLanguages::PjlMode_e mode) {
  using enum PdPdlLanguages::PjlMode_e;
  if (kind == PjlOutputKind_e::kPostScript) return mode == kAlways || mode == kForPs;
  return kind == PjlOutputKind_e::kOther && (mode == kAlways || mode == kForOther);
}

void AppendPjlSetLine(std::string& header, const PdPdlLanguages& codes, std::string_view value,
                      PjlQuoting_e quoting, PjlOutputKind_e kind) {
  if (IsPjlModeApplicable(kind, codes.pjlMode))
    header += FormatPjlSetLine(PjlKeyOf(codes), value, quoting);
}

std::string FindPjlValue(const PjlKeyValues_t& list, std::string_view key) {
  const auto entry = std::ranges::find(list, key, &PjlKeyValue::key);
  return entry == list.end() ? std::string() : entry->value;
}
