#include "filter/comments/settings_comments.h"

#include "filter/comments/record_description.h"
#include "utility/mv_encoding.h"

namespace {

constexpr std::size_t sc_maxLineLength = 160;

// Room for the prefixes and line ends of a value of this size, and then some.
constexpr std::size_t AmpleSize(std::size_t valueSize) { return valueSize + valueSize / 16 + 64; }

void AppendDscComment(std::string& lines, std::string_view key, std::string_view value) {
  if (key.empty()) return;
  for (std::string prefix = std::string("%%").append(key).append(": ");; prefix = "%%+ ") {
    const std::size_t room = sc_maxLineLength - MvMin(prefix.size(), sc_maxLineLength);
    const std::string_view piece = value.substr(0, room);
    lines.append(prefix).append(piece).append("\r\n");
    if (piece.size() < room) return;
    value.remove_prefix(room);
  }
}

}  // namespace

std::string PdGetJobSettingsComments(const PdCoreData& record) {
  const std::string settings = MvBase64Encode(record.Bytes());
  const std::string description = PdGetCoreDataDescription();
  // One buffer, as the comments are a good part of a short job's memory.
  std::string comments;
  comments.reserve(AmpleSize(settings.size() + description.size()));
  AppendDscComment(comments, "MAROV-JobSettings", settings);
  AppendDscComment(comments, "MAROV-JobSettingsDescription", description);
  return comments;
}

std::string FormatDscComment(std::string_view key, std::string_view value) {
  std::string lines;
  lines.reserve(AmpleSize(value.size()));
  AppendDscComment(lines, key, value);
  return lines;
}
