// The typed entries that a relay server asks of a user. The settings user interface writes them
// into DtRelayServerSettings: a 16-bit count, then for each a type byte, a content id and a value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A text is zero-terminated in its array, and cut to fit.
struct BrindelStringControl {
  std::array<char, 257> text{};
};

struct BrindelNumericControl {
  std::int32_t number = 0;
};

struct BrindelToggleControl {
  std::uint8_t on = 0;
};

struct BrindelDateTimeControl {
  std::uint16_t year = 0;
  std::uint8_t month = 0;
  std::uint8_t day = 0;
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::int8_t zoneHours = 0;
  std::int8_t zoneMinutes = 0;
};

struct BrindelTextControl {
  std::array<char, 121> text{};
};

struct BrindelSelectControl {
  std::array<char, 17> text{};
};

// Any other code is kept as it was read, and its value is a text.
enum class PdCertFlexType_e : std::int32_t {
  kString = 1,
  kNumeric,
  kToggle,
  kDateTime,
  kText,
  kSelect
};

struct PdCertFlexContent {
  PdCertFlexType_e type{};
  std::array<char, 17> contentId{};
  std::variant<BrindelStringControl, BrindelNumericControl, BrindelToggleControl,
               BrindelDateTimeControl, BrindelTextControl, BrindelSelectControl>
      value;
};

// Replaces the entries. False when the block is too long or counts more than six, which leaves
// none, or when a number runs past its end, which leaves those up to the one that was cut short.
bool PdDecodeRelayServerSettings(std::span<const std::uint8_t> data,
                                 std::vector<PdCertFlexContent>& entries);

// Each reads one value at the offset and advances it. What lies past the end reads as zero or
// empty, but a toggle as on.
void ReadFromStream(BrindelStringControl& value, std::span<const std::uint8_t> data,
                    std::size_t& offset);
void ReadFromStream(BrindelNumericControl& value, std::span<const std::uint8_t> data,
                    std::size_t& offset);
void ReadFromStream(BrindelToggleControl& value, std::span<const std::uint8_t> data,
                    std::size_t& offset);
void ReadFromStream(BrindelDateTimeControl& value, std::span<const std::uint8_t> data,
                    std::size_t& offset);
void ReadFromStream(BrindelTextControl& value, std::span<const std::uint8_t> data,
                    std::size_t& offset);
void ReadFromStream(BrindelSelectControl& value, std::span<const std::uint8_t> data,
                    std::size_t& offset);

// A value as the printer reads it. A date and time is its seven numbers joined by commas.
std::string FormatCertFlexNumericValue(const BrindelNumericControl& value);
std::string FormatCertFlexToggleValue(const BrindelToggleControl& value);
std::string FormatCertFlexDateTimeValue(const BrindelDateTimeControl& value);
std::string FormatCertFlexSelectValue(std::span<const char> text);
std::string FormatCertFlexStringValue(std::span<const char> text);
