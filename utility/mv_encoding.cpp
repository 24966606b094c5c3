#include "utility/mv_encoding.h"

#include <algorithm>

#include "utility/mv_text.h"

namespace {

constexpr char sc_padding = '=';
constexpr std::size_t sc_groupBytes = 3;
constexpr std::size_t sc_groupChars = 4;
constexpr unsigned sc_base64Bits = 6;

constexpr unsigned sc_hexBits = 4;

// For every byte value, its position in the alphabet or -1.
constexpr auto sc_base64Inverse = [] {
  std::array<std::int8_t, 256> inverse;
  inverse.fill(-1);
  std::int8_t position = 0;
  for (const std::uint8_t c : gc_base64Chars) inverse[c] = position++;
  return inverse;
}();

int Base64Value(char c) { return sc_base64Inverse[static_cast<std::uint8_t>(c)]; }
bool IsJunk(char c) { return Base64Value(c) < 0 && c != sc_padding; }

bool DecodeGroups(std::string_view text, std::span<std::uint8_t> output, std::size_t& count) {
  if (text.empty()) return true;
  if (text.size() < sc_groupChars) return false;
  // Junk near the end would hide the padding.
  if (std::ranges::any_of(text.substr(text.size() - (sc_groupChars - 1)), IsJunk)) {
    std::string cleaned(text);
    std::erase_if(cleaned, IsJunk);
    return DecodeGroups(cleaned, output, count);
  }

  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with(sc_padding) ? 1 : 0;
  const auto dataEnd = text.size() - padding;
  std::size_t produced = 0;
  for (std::size_t position = 0; position < dataEnd; count = produced) {
    // Nearly every group is four characters of the alphabet that end before the padding, and
    // its three bytes fit.
    if (position + sc_groupChars < dataEnd &&
        (!output.data() || output.size() - produced >= sc_groupBytes)) {
      const int first = Base64Value(text[position]), second = Base64Value(text[position + 1]),
                third = Base64Value(text[position + 2]), fourth = Base64Value(text[position + 3]);
      if ((first | second | third | fourth) >= 0) {
        if (output.data()) {
          output[produced] = static_cast<std::uint8_t>(first << 2 | second >> 4);
          output[produced + 1] = static_cast<std::uint8_t>(second << 4 | third >> 2);
          output[produced + 2] = static_cast<std::uint8_t>(third << 6 | fourth);
        }
        produced += sc_groupBytes;
        position += sc_groupChars;
        continue;
      }
    }
    // Otherwise one character at a time, past any that is not of the alphabet.
    std::uint32_t group = 0;
    for (std::size_t taken = 0; taken < sc_groupChars; ++position) {
      if (position == text.size()) return false;
      const int value = position < dataEnd ? Base64Value(text[position]) : 0;
      if (value < 0) continue;
      group = group << sc_base64Bits | value;
      ++taken;
    }
    const auto bytes = position < dataEnd ? sc_groupBytes : sc_groupBytes - padding;
    for (std::size_t i = 0; i < bytes; ++i) {
      if (!output.data())
        ++produced;
      else if (produced < output.size())
        output[produced++] = static_cast<std::uint8_t>(group >> 8 * (sc_groupBytes - 1 - i));
    }
  }
  return true;
}

}  // namespace

std::string MvBase64Encode(std::span<const std::uint8_t> bytes) {
  std::string text(MvBase64Length(bytes.size()), '\0');
  MvBase64Encode(bytes, text);
  return text;
}

bool MvBase64Decode(std::string_view text, std::span<std::uint8_t> output, std::size_t* count) {
  std::size_t produced = 0;
  const bool succeeded = DecodeGroups(text, output, produced);
  if (count) *count = produced;
  return succeeded;
}

std::string MvHexEncode(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(2 * bytes.size());
  for (const auto byte : bytes) text += HexEncode(byte);
  return text;
}

std::size_t MvHexDecode(std::string_view text, std::span<std::uint8_t> output) {
  std::size_t digits = 0;
  std::uint8_t lastTwo = 0;
  for (const char character : text) {
    bool valid = false;
    const auto digit = MvHexDigitValue(character, &valid);
    if (!valid) continue;
    lastTwo = static_cast<std::uint8_t>(lastTwo << sc_hexBits | digit);
    if (digits % 2 == 1 && digits / 2 < output.size()) output[digits / 2] = lastTwo;
    ++digits;
  }
  return digits / 2;
}

std::uint8_t MvHexDigitValue(char character, bool* valid) {
  const char c = MvAsciiToLower(character);
  const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 0xA : -1;
  if (valid) *valid = value >= 0;
  return static_cast<std::uint8_t>(std::max(value, 0));
}

std::uint64_t MvParseHex(std::string_view text, bool* succeeded) {
  std::uint64_t value = 0;
  bool onlyDigits = !text.empty();
  for (const char character : text) {
    bool valid = false;
    const auto digit = MvHexDigitValue(character, &valid);
    if (valid) value = value << sc_hexBits | digit;
    onlyDigits = onlyDigits && valid;
  }
  if (succeeded) *succeeded = onlyDigits;
  return value;
}
