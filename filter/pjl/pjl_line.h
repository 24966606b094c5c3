// One "@PJL SET" line of the job header, and which jobs a line is sent with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/pdl_languages.h"

// The printer language of the job that a header opens.
enum class PjlOutputKind_e : std::uint32_t { kPostScript = 1, kOther = 2 };

enum class PjlQuoting_e { kWhenNeeded, kAlways, kNever };

// Ends in CR LF; an empty key gives no line. PJL has no escapes, so whatever could end the value or
// the line is replaced: a double quote by a single one, a control character by a space.
std::string FormatPjlSetLine(std::string_view key, std::string_view value, PjlQuoting_e quoting);

// Empty when the setting has none.
constexpr std::string_view PjlKeyOf(const PdPdlLanguages& codes) {
  return codes.pjlCode ? codes.pjlCode : "";
}

bool IsPjlModeApplicable(PjlOutputKind_e kind, PdPdlLanguages::PjlMode_e mode);

// Appends the line of a setting, if the setting has a PJL key that applies to this kind of job.
void AppendPjlSetLine(std::string& header, const PdPdlLanguages& codes, std::string_view value,
                      PjlQuoting_e quoting, PjlOutputKind_e kind);

struct PjlKeyValue {
  std::string key;
  std::string value;
  std::uint32_t reserved = 0;
};

using PjlKeyValues_t = std::vector<PjlKeyValue>;

// The value of the first entry with exactly this key; empty when there is none.
std::string FindPjlValue(const PjlKeyValues_t& list, std::string_view key);
