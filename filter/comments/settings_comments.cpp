#include "filter/comments/settings_comments.h"

#include "filter/comments/record_description.h"
#include "utility/mv_encoding.h"

namespace {

constexpr std::size_t sc_maxLineLength = 160;

}  // namespace

std::string PdGetJobSettingsComments(const PdCoreData& record) {
  return FormatDscComment("MAROV-JobSettings", MvBase64Encode(record.Bytes())) +
         FormatDscComment("MAROV-JobSettingsDescription", PdGetCoreDataDescription());
}

std::string FormatDscComment(std::string_view key, std::string_view value) {
  std::string lines;
  if (key.empty()) return lines;
  lines.reserve(value.size() + value.size() / 16);  // ample for the prefixes and line ends
  for (std::string prefix = std::string("%%").append(key).append(": ");; prefix = "%%+ ") {
    const std::size_t room = sc_maxLineLength - MvMin(prefix.size(), sc_maxLineLength);
    const std::string_view piece = value.substr(0, room);
    lines.append(prefix).append(piece).append("\r\n");
    if (piece.size() < room) return lines;
    value.remove_prefix(room);
  }
}
