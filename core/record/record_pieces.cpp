#include "core/record/record_pieces.h"

#include <array>

#include "utility/mv_encoding.h"
#include "utility/mv_number_text.h"

namespace {

constexpr std::size_t maxpart = 255;  // characters in a piece
constexpr std::size_t sc_keyDigits = 4;

}  // namespace

std::string PdRecordPieceKey(std::size_t number) {
  const std::string digits = MvConvertToString(number);
  return "S_PCD" + std::string(sc_keyDigits - MvMin(digits.size(), sc_keyDigits), '0') + digits;
}

std::vector<std::string> PdSplitRecord(const PdCoreData& record) {
  const std::string text = MvBase64Encode(record.Bytes());
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size(); at += maxpart)
    pieces.push_back(text.substr(at, maxpart));
  return pieces;
}

std::optional<PdCoreData> PdJoinRecord(
    const std::function<std::optional<std::string>(const std::string& key)>& findPiece) {
  std::string text;
  text.reserve((gc_coreDataSize + 2) / 3 * 4);
  for (std::size_t number = 1; const auto piece = findPiece(PdRecordPieceKey(number)); ++number)
    text += *piece;

  std::array<std::uint8_t, gc_coreDataSize> image;
  std::size_t count = 0;
  if (!MvBase64Decode(text, image, &count)) return std::nullopt;
  return PdCoreData::FromImage(std::span(image).first(count));
}
