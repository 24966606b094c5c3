#include "utility/mv_number_text.h"

#include <array>
#include <charconv>
#include <climits>
#include <optional>

#include "utility/mv_text.h"

namespace {

constexpr int sc_maxDecimals = 16;
constexpr std::size_t sc_maxFixedPointLength = 255;

struct LeadingNumber {
  bool negative = false;
  bool overflowed = false;
  unsigned long long magnitude = 0;
};

std::optional<LeadingNumber> ScanNumber(std::string_view text) {
  text = MvTrimLeft(text);
  LeadingNumber number{.negative = text.starts_with('-')};
  if (number.negative || text.starts_with('+')) text.remove_prefix(1);
  const auto error = std::from_chars(text.data(), text.data() + text.size(), number.magnitude).ec;
  if (error == std::errc::invalid_argument) return std::nullopt;
  number.overflowed = error == std::errc::result_out_of_range;
  return number;
}

}  // namespace

std::string MvConvertToString(double value, std::uint8_t decimals) {
  constexpr auto wholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
  std::array<char, sizeof "-." + wholeDigits + sc_maxDecimals> buffer;
  const auto end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed,
                                 MvMin<int>(decimals, sc_maxDecimals))
                       .ptr;
  return std::string(std::string_view(buffer.begin(), end).substr(0, sc_maxFixedPointLength));
}

std::string MvConvertToString(const char* buffer, std::size_t length) {
  if (!buffer) return {};
  if (length == std::string::npos) return buffer;
  return std::string(MvUpToTerminator({buffer, length}));
}

std::pair<long long, bool> MvConvertFromStringToSigned(std::string_view text) {
  const auto number = ScanNumber(text);
  if (!number) return {0, false};
  if (number->overflowed || number->magnitude > LLONG_MAX)
    return {number->negative ? LLONG_MIN : LLONG_MAX, true};
  const auto value = static_cast<long long>(number->magnitude);
  return {number->negative ? -value : value, true};
}

std::pair<unsigned long long, bool> MvConvertFromStringToUnsigned(std::string_view text) {
  const auto number = ScanNumber(text);
  if (!number) return {0, false};
  if (number->overflowed) return {ULLONG_MAX, true};
  return {number->negative ? -number->magnitude : number->magnitude, true};
}
