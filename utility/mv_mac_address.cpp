#include "utility/mv_mac_address.h"

#include <charconv>
#include <optional>

#include "utility/mv_encoding.h"

namespace {

constexpr std::string_view sc_separators = ":-";

// Unlike MvParseHex this never wraps: too many digits must not wake some other machine.
template <class T>
std::optional<T> ParseExactHex(std::string_view text) {
  T value = 0;
  const auto* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

MacAddress ParseNumber(std::string_view text) {
  auto value = ParseExactHex<std::uint64_t>(text).value_or(0);
  MacAddress address;
  for (auto byte = address.rbegin(); byte != address.rend(); ++byte, value >>= 8)
    *byte = static_cast<std::uint8_t>(value);
  return value == 0 ? address : MacAddress{};
}

MacAddress ParseFields(std::string_view text) {
  MacAddress address;
  for (auto& byte : address) {
    const auto end = text.find_first_of(sc_separators);
    const auto field = ParseExactHex<std::uint8_t>(text.substr(0, end));
    if (!field || (end == text.npos) != (&byte == &address.back())) return {};
    byte = *field;
    text.remove_prefix(end + 1);
  }
  return address;
}

}  // namespace

std::string FormatMacAddress(const MacAddress& address) {
  std::string text;
  for (const auto byte : address) text += MvHexEncode(byte) + ':';
  text.pop_back();
  return text;
}

MacAddress ParseMacAddress(std::string_view text) {
  return text.find_first_of(sc_separators) == text.npos ? ParseNumber(text) : ParseFields(text);
}
