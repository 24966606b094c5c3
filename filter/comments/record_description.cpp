#include "filter/comments/record_description.h"

#include <type_traits>

#include "core/record/setting_table.h"
#include "core/record/version.h"
#include "utility/mv_encoding.h"
#include "utility/mv_number_text.h"
#include "utility/mv_text.h"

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

void AppendSetting(std::string& text, const PdSettingInfo& setting, const ValueMeaning& meaning) {
  const bool isChoice = setting.kind == PdSettingKind_e::kChoice;
  const bool isNumber = setting.kind == PdSettingKind_e::kNumber;
  const int width = isChoice || isNumber ? setting.size : 1;

  text += MvIdentifierToLower(setting.name);
  for (const int field : {width, setting.size / width, int{setting.offset}, int{meaning.isSigned}})
    text.append(":").append(MvConvertToString(field));
  if (isChoice)
    text.append(":S").append(GetOptionNameList(*meaning.choices));
  else if (isNumber)
    text.append(":R:").append(MvConvertToString(meaning.scale));
  else
    text += ":A";
  text += ' ';
}

}  // namespace

std::string PdGetCoreDataDescription() {
  std::string text =
      "1 " + MvHexEncode(PdGetCoreDataVersion()) + ' ' + MvConvertToString(gc_coreDataSize) + ' ';
  for (std::size_t i = 0; i < gc_settingCount; ++i)
    AppendSetting(text, gc_settingTable[i], sc_meanings[i]);
  return MvBase64Encode({reinterpret_cast<const std::uint8_t*>(text.c_str()), text.size() + 1});
}

std::string GetOptionNameList(const PdEnumFeature& definition) {
  std::string list;
  for (const PdEnumFeature::FeatureOption& option : definition.options)
    list.append(":").append(MvIdentifierToLower(option.name ? option.name : ""));
  return list;
}
