#include "utility/mv_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

// The largest value that a sequence of one byte, two bytes and so on can carry.
constexpr std::array<std::uint32_t, 7> sc_utf8Max = {0x7F,      0x7FF,      0xFFFF,    0x1FFFFF,
                                                     0x3FFFFFF, 0x7FFFFFFF, 0xFFFFFFFF};
constexpr std::uint32_t sc_lastCodePoint = 0x10FFFF;
constexpr std::uint32_t sc_lastLatin1 = 0xFF;
constexpr unsigned sc_continuationMark = 0x80;
constexpr unsigned sc_payloadMask = 0x3F;
constexpr unsigned sc_payloadBits = 6;
constexpr char sc_replacement = '?';

// 0 for ASCII, 1 for a continuation byte, otherwise the length of the sequence that `c` begins.
std::size_t LeadingOnes(char c) { return std::countl_one(static_cast<std::uint8_t>(c)); }
bool IsAscii(char c) { return LeadingOnes(c) == 0; }
bool IsContinuation(char c) { return LeadingOnes(c) == 1; }

// Judges the shape only: surrogates and overlong forms of three and four bytes pass.
bool IsValidUTF8(std::string_view text) {
  constexpr std::uint8_t firstLead = 0xC2, lastLead = 0xF4;
  std::size_t owed = 0;
  for (const char c : text) {
    if (owed > 0) {
      if (!IsContinuation(c)) return false;
      --owed;
    } else if (!IsAscii(c)) {
      const auto lead = static_cast<std::uint8_t>(c);
      if (lead < firstLead || lead > lastLead) return false;
      owed = LeadingOnes(c) - 1;
    }
  }
  return owed == 0;
}

// Takes one character, or one malformed sequence, off the front of `text`.
void DecodeOne(std::string_view& text, std::wstring& wide) {
  const auto length = LeadingOnes(text.front());
  std::uint32_t value = static_cast<std::uint8_t>(text.front());
  std::size_t taken = 1;
  bool valid = length == 0;
  if (length >= 2) {
    value &= sc_payloadMask >> (length - 1);
    for (; taken < length && taken < text.size() && IsContinuation(text[taken]); ++taken)
      value = value << sc_payloadBits | (text[taken] & sc_payloadMask);
    valid = taken == length && value > sc_utf8Max[length - 2];
  }
  if (valid)
    wide += static_cast<wchar_t>(value);
  else
    wide.append(taken, sc_replacement);
  text.remove_prefix(taken);
}

}  // namespace

char* MvUtf8Copy(std::span<char> destination, std::string_view source) {
  if (destination.empty()) return destination.data();
  source = MvUpToTerminator(source);
  const bool isUtf8 = IsValidUTF8(source);
  auto length = std::min(source.size(), destination.size() - 1);
  while (isUtf8 && length < source.size() && IsContinuation(source[length])) --length;

  const auto end =
      std::transform(source.begin(), source.begin() + length, destination.begin(),
                     [&](char c) { return isUtf8 || IsAscii(c) ? c : sc_replacement; });
  std::fill(end, destination.end(), '\0');
  return destination.data();
}

char* MvUtf8Copy(char* destination, const char* source, std::size_t size) {
  return MvUtf8Copy({destination, destination ? size : 0}, source ? source : "");
}

std::wstring MvUtf8Converter::DecodeFromUtf8(std::string_view text) {
  std::wstring wide;
  while (!text.empty()) DecodeOne(text, wide);
  return wide;
}

std::string MvUtf8Converter::EncodeToUtf8(std::wstring_view text) {
  std::string utf8;
  for (const wchar_t character : text) {
    std::uint32_t value = character & INT32_MAX;
    if (value > sc_lastCodePoint) value = sc_replacement;
    unsigned following = 0;
    while (value > sc_utf8Max[following]) ++following;

    const unsigned leadMark = following == 0 ? 0 : ~(sc_utf8Max[0] >> following);
    utf8 += static_cast<char>(leadMark | value >> sc_payloadBits * following);
    while (following-- > 0)
      utf8 += static_cast<char>(sc_continuationMark |
                                (value >> sc_payloadBits * following & sc_payloadMask));
  }
  return utf8;
}

std::string MvUtf8ToLatin1(std::string_view text) {
  const auto wide = MvUtf8Converter::DecodeFromUtf8(text);
  const bool fits = std::ranges::all_of(wide, [](std::uint32_t c) { return c <= sc_lastLatin1; });
  // Only well-formed UTF-8 survives the round trip.
  if (!fits || MvUtf8Converter::EncodeToUtf8(wide) != text) return std::string(text);
  return {wide.begin(), wide.end()};
}

std::string MvIdentifierToLower(std::string_view name) {
  std::string result;
  result.reserve(name.size());
  for (const char c : MvUpToTerminator(name))
    if (MvIsIdentifierCharacter(c)) result += MvAsciiToLower(c);
  return result;
}
