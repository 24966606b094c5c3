#include "utility/mv_mac_address.h"

#include <charconv>
#include <optional>
#include <tuple>

#include "utility/mv_encoding.h"
#include "utility/mv_numeric.h"

namespace {

constexpr std::string_view sc_separators = ":-";
constexpr std::uint64_t sc_addressCount = IntegerPower(256, sizeof(MacAddress));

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
  if (value >= sc_addressCount) return {};
  MacAddress address;
  for (auto byte = address.rbegin(); byte != address.rend(); ++byte, value >>= 8)
    *byte = static_cast<std::uint8_t>(value);
  return address;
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
  return std::apply(FormatMacAddressBytes, address);
}

std::string FormatMacAddressBytes(std::uint8_t first, std::uint8_t second, std::uint8_t third,
                                  std::uint8_t fourth, std::uint8_t fifth, std::uint8_t sixth) {
  std::string text;
  for (const auto byte : {first, second, third, fourth, fifth, sixth})
    text += HexEncode(byte) + ':';
  text.pop_back();
  return text;
}

MacAddress ParseMacAddress(std::string_view text) {
  return text.find_first_of(sc_separators) == text.npos ? ParseNumber(text) : ParseFields(text);
}
