#include "filter/comments/record_description.h"

#include <array>
#include <type_traits>

#include "core/record/setting_table.h"
#include "core/record/version.h"
#include "utility/mv_encoding.h"

namespace {

// What the description says of a setting beyond its row in gc_settingTable.
struct ValueMeaning {
  bool isSigned = false;
  const PdEnumFeature* choices = nullptr;
  std::uint32_t scale = 0;
};

constexpr auto sc_meanings = [] {
  std::array<ValueMeaning, gc_settingCount> meanings;
  ForEachSetting([&]<class Dt>() {
    ValueMeaning& meaning = meanings[static_cast<std::size_t>(Dt::sc_setting)];
    // The printer takes a text for signed, whatever char is here.
    meaning.isSigned = PdTextSetting<Dt> || std::is_signed_v<typename Dt::Value_t>;
    if constexpr (PdChoiceSetting<Dt>) meaning.choices = &Dt::sc_definition;
    if constexpr (PdNumberSetting<Dt>) meaning.scale = Dt::sc_definition.scale;
  });
  return meanings;
}();

// The text goes into a fixed array of bytes, whose size a first pass finds by only counting.
class TextWriter {
 public:
  constexpr explicit TextWriter(std::span<std::uint8_t> room = {}) : room_(room) {}

  constexpr std::size_t Size() const { return size_; }

  constexpr TextWriter& operator<<(std::string_view text) {
    if (!room_.empty())
      for (std::size_t i = 0; i < text.size(); ++i) room_[size_ + i] = text[i];
    size_ += text.size();
    return *this;
  }
  constexpr TextWriter& operator<<(char c) { return *this << std::string_view(&c, 1); }
  // Without sign or leading zeros.
  constexpr TextWriter& operator<<(std::uint32_t number) {
    if (number >= 10) *this << number / 10;
    return *this << static_cast<char>('0' + number % 10);
  }
  // As MvHexEncode gives it: two digits for each byte from the highest that is not zero. That
  // function makes a std::string, which not every standard library can while compiling.
  constexpr TextWriter& WriteHex(std::uint64_t value) {
    int shift = 56;
    while (shift > 0 && value >> shift == 0) shift -= 8;
    for (shift += 4; shift >= 0; shift -= 4) *this << gc_hexDigits[value >> shift & 0xF];
    return *this;
  }
  // As MvIdentifierToLower gives it.
  constexpr TextWriter& WriteName(const char* name) {
    for (const char c : MvUpToTerminator(name ? name : ""))
      if (MvIsIdentifierCharacter(c)) {
        if (!room_.empty()) room_[size_] = MvAsciiToLower(c);
        ++size_;
      }
    return *this;
  }
  constexpr TextWriter& WriteOptionNames(const PdEnumFeature& definition) {
    for (const PdEnumFeature::FeatureOption& option : definition.options)
      (*this << ':').WriteName(option.name);
    return *this;
  }

 private:
  std::span<std::uint8_t> room_;
  std::size_t size_ = 0;
};

constexpr void WriteSetting(TextWriter& text, const PdSettingInfo& setting,
                            const ValueMeaning& meaning) {
  const bool isChoice = setting.kind == PdSettingKind_e::kChoice;
  const bool isNumber = setting.kind == PdSettingKind_e::kNumber;
  const std::uint32_t width = isChoice || isNumber ? setting.size : 1;

  text.WriteName(setting.name);
  for (const std::uint32_t field : {width, setting.size / width, std::uint32_t{setting.offset},
                                    std::uint32_t{meaning.isSigned}})
    text << ':' << field;
  if (isChoice)
    (text << ":S").WriteOptionNames(*meaning.choices);
  else if (isNumber)
    text << ":R:" << meaning.scale;
  else
    text << ":A";
  text << ' ';
}

constexpr void WriteDescription(TextWriter& text) {
  (text << "1 ").WriteHex(PdCalculateCoreDataVersion())
      << ' ' << std::uint32_t{gc_coreDataSize} << ' ';
  for (std::size_t i = 0; i < gc_settingCount; ++i)
    WriteSetting(text, gc_settingTable[i], sc_meanings[i]);
}

// Made while compiling: it depends only on the layout and the definitions, never on a job.
constexpr auto sc_encodedDescription = [] {
  constexpr std::size_t textSize = [] {
    TextWriter counter;
    WriteDescription(counter);
    return counter.Size() + 1;  // with its zero byte
  }();
  std::array<std::uint8_t, textSize> text{};
  TextWriter writer(text);
  WriteDescription(writer);
  std::array<char, MvBase64Length(textSize)> encoded{};
  MvBase64Encode(text, encoded);
  return encoded;
}();

}  // namespace

std::string PdGetCoreDataDescription() {
  return {sc_encodedDescription.begin(), sc_encodedDescription.end()};
}

std::string GetOptionNameList(const PdEnumFeature& definition) {
  TextWriter counter;
  std::string list(counter.WriteOptionNames(definition).Size(), '\0');
  TextWriter({reinterpret_cast<std::uint8_t*>(list.data()), list.size()})
      .WriteOptionNames(definition);
  return list;
}
