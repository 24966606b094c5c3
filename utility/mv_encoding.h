// Base64 and hexadecimal: the forms in which the job settings record travels as text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The standard alphabet, without the padding '='.
inline constexpr std::string_view gc_base64Chars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12 bits: a group of three bytes takes two lookups.
inline constexpr auto gc_base64Pairs = [] {
  std::array<std::array<char, 2>, 1 << 12> pairs{};
  for (std::size_t bits = 0; bits < pairs.size(); ++bits)
    pairs[bits] = {gc_base64Chars[bits / gc_base64Chars.size()],
                   gc_base64Chars[bits % gc_base64Chars.size()]};
  return pairs;
}();

constexpr std::size_t MvBase64Length(std::size_t byteCount) { return (byteCount + 2) / 3 * 4; }

// Fills `text`, of MvBase64Length(bytes.size()) characters, with the padded Base64 of the bytes.
// It also runs while compiling, for texts that are the same in every job.
constexpr void MvBase64Encode(std::span<const std::uint8_t> bytes, std::span<char> text) {
  std::size_t in = 0, out = 0;
  for (; bytes.size() - in >= 3; in += 3, out += 4) {
    const std::uint32_t group = bytes[in] << 16 | bytes[in + 1] << 8 | bytes[in + 2];
    const auto& high = gc_base64Pairs[group >> 12];
    const auto& low = gc_base64Pairs[group % gc_base64Pairs.size()];
    text[out] = high[0];
    text[out + 1] = high[1];
    text[out + 2] = low[0];
    text[out + 3] = low[1];
  }
  if (const std::size_t left = bytes.size() - in; left > 0) {  // then two or three characters
    const std::uint32_t group = bytes[in] << 16 | (left > 1 ? bytes[in + 1] << 8 : 0);
    const auto& high = gc_base64Pairs[group >> 12];
    text[out] = high[0];
    text[out + 1] = high[1];
    text[out + 2] = left > 1 ? gc_base64Pairs[group % gc_base64Pairs.size()][0] : '=';
    text[out + 3] = '=';
  }
}

// One padded line in the standard alphabet.
std::string MvBase64Encode(std::span<const std::uint8_t> bytes);

// Skips characters outside the alphabet, and fails when the last group is incomplete. Bytes that do
// not fit are dropped without failing, so compare `count`, the bytes stored, with what is expected.
// An `output` without storage only counts.
bool MvBase64Decode(std::string_view text, std::span<std::uint8_t> output,
                    std::size_t* count = nullptr);

inline constexpr std::string_view gc_hexDigits = "0123456789ABCDEF";

// Two upper-case digits for each byte.
constexpr std::string HexEncode(std::uint8_t byte) {
  return {gc_hexDigits[byte / gc_hexDigits.size()], gc_hexDigits[byte % gc_hexDigits.size()]};
}
std::string MvHexEncode(std::span<const std::uint8_t> bytes);

// Two digits for each byte from the highest that is not zero: 0 gives "00", 0xABC gives "0ABC".
constexpr std::string MvHexEncode(std::uint64_t value) {
  int shift = 56;
  while (shift > 0 && value >> shift == 0) shift -= 8;
  std::string text;
  for (; shift >= 0; shift -= 8) text += HexEncode(static_cast<std::uint8_t>(value >> shift));
  return text;
}

// Pairs up the digits of a text, skipping every other character. Stores the pairs that fit, and
// gives the number of all of them.
std::size_t MvHexDecode(std::string_view text, std::span<std::uint8_t> output);

// 0 for a character that is no hexadecimal digit.
std::uint8_t MvHexDigitValue(char character, bool* valid = nullptr);

// The value of the last sixteen digits. It succeeds when the text is one or more digits and nothing
// else; other characters are skipped.
std::uint64_t MvParseHex(std::string_view text, bool* succeeded = nullptr);
