#include "filter/pjl/relay_entries.h"

#include <limits>

#include "core/record/byte_stream.h"
#include "utility/mv_number_text.h"
#include "utility/mv_text.h"

namespace {

using Data_t = std::span<const std::uint8_t>;

constexpr std::size_t sc_maxBlockSize = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t sc_maxEntryCount = 6;

void ReadText(std::span<char> text, Data_t data, std::size_t& offset) {
  MvUtf8Copy(text, PdReadFromByteStream(data, offset, std::string_view()));
}

template <class... T>
void ReadNumbers(Data_t data, std::size_t& offset, T&... numbers) {
  ((numbers = PdReadFromByteStream<T>(data, offset, 0)), ...);
}

decltype(PdCertFlexContent::value) EmptyValueOf(PdCertFlexType_e type) {
  switch (type) {
    case PdCertFlexType_e::kString:
      return BrindelStringControl();
    case PdCertFlexType_e::kNumeric:
      return BrindelNumericControl();
    case PdCertFlexType_e::kToggle:
      return BrindelToggleControl();
    case PdCertFlexType_e::kDateTime:
      return BrindelDateTimeControl();
    case PdCertFlexType_e::kSelect:
      return BrindelSelectControl();
    default:
      return BrindelTextControl();
  }
}

}  // namespace

bool PdDecodeRelayServerSettings(Data_t data, std::vector<PdCertFlexContent>& entries) {
  entries.clear();
  if (data.size() > sc_maxBlockSize) return false;
  std::size_t offset = 0;
  const auto count = PdReadFromByteStream<std::uint16_t>(data, offset, 0);
  if (count > sc_maxEntryCount) return false;

  while (entries.size() < count && offset < data.size()) {
    PdCertFlexContent& entry = entries.emplace_back();
    entry.type = PdCertFlexType_e{PdReadFromByteStream<std::uint8_t>(data, offset, 0)};
    ReadText(entry.contentId, data, offset);
    entry.value = EmptyValueOf(entry.type);
    std::visit([&](auto& value) { ReadFromStream(value, data, offset); }, entry.value);
  }
  return offset <= data.size();
}

void ReadFromStream(BrindelStringControl& value, Data_t data, std::size_t& offset) {
  ReadText(value.text, data, offset);
}

void ReadFromStream(BrindelNumericControl& value, Data_t data, std::size_t& offset) {
  ReadNumbers(data, offset, value.number);
}

void ReadFromStream(BrindelToggleControl& value, Data_t data, std::size_t& offset) {
  value.on = PdReadFromByteStream<std::uint8_t>(data, offset, 1);
}

void ReadFromStream(BrindelDateTimeControl& value, Data_t data, std::size_t& offset) {
  ReadNumbers(data, offset, value.year, value.month, value.day, value.hour, value.minute,
              value.zoneHours, value.zoneMinutes);
}

void ReadFromStream(BrindelTextControl& value, Data_t data, std::size_t& offset) {
  ReadText(value.text, data, offset);
}

void ReadFromStream(BrindelSelectControl& value, Data_t data, std::size_t& offset) {
  ReadText(value.text, data, offset);
}

std::string FormatCertFlexNumericValue(const BrindelNumericControl& value) {
  return MvConvertToString(value.number);
}

std::string FormatCertFlexToggleValue(const BrindelToggleControl& value) {
  return value.on ? "true" : "false";
}

std::string FormatCertFlexDateTimeValue(const BrindelDateTimeControl& value) {
  std::string text = MvConvertToString(value.year);
  for (const int number : std::array<int, 6>{value.month, value.day, value.hour, value.minute,
                                             value.zoneHours, value.zoneMinutes})
    text += ',' + MvConvertToString(number);
  return text;
}

std::string FormatCertFlexSelectValue(std::span<const char> text) {
  return FormatCertFlexStringValue(text);
}

std::string FormatCertFlexStringValue(std::span<const char> text) {
  return MvConvertToString(text.data(), text.size());
}
