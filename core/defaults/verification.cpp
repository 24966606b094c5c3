#include "core/defaults/verification.h"

#include <concepts>
#include <string_view>

#include "core/defaults/defaults.h"
#include "core/record/version.h"

namespace {

// A choice with no option, or none but "None", holds whatever the printer reported.
template <class Dt>
concept OpenChoice = PdChoiceSetting<Dt> && Dt::sc_definition.OptionCount() <= 1;

// The media type, weight, colour and punching of a tray, and the perfect binder's paper size.
constexpr bool MayBeNotSet(PdSetting_e setting, std::string_view name) {
  using enum PdSetting_e;
  const bool ofTray = setting >= kMediaTypeTray1 && setting <= kMediaPrepunchedPBTray;
  return (ofTray && name.starts_with("Media")) || setting == kPerfectBindPaperSize;
}

template <class Dt>
bool IsValid(const Dt& member, const PdCoreData&) {
  constexpr auto& definition = Dt::sc_definition;
  if constexpr (OpenChoice<Dt> || PdBlockSetting<Dt>)
    return true;
  else if constexpr (MayBeNotSet(Dt::sc_setting, Dt::sc_name))
    return member.Enum() <= Dt::Value_t::kNotSet;
  else if constexpr (PdChoiceSetting<Dt>)
    return CountCompare(member.Val(), definition.OptionCount());
  else if constexpr (PdNumberSetting<Dt>)
    return member.Val() >= definition.minimum && member.Val() <= definition.maximum;
  else
    return member.Bytes().back() == '\0';
}

// Whether a side of a custom size is other than 0, and will still be once it has been verified.
template <class Side>
bool HasLength(const PdCoreData& record) {
  const Side& side = record.Member<Side>();
  return (IsValid(side, record) ? side : PdGetCoreDefaults().Member<Side>()).Val() != 0;
}

template <class Width, class Height, class Size_e>
bool IsValidSize(Size_e size, const PdCoreData& record) {
  if (size == Size_e::kCustom) return HasLength<Width>(record) && HasLength<Height>(record);
  return size < Size_e::kCustom;
}

bool IsValid(const DtPageSize& size, const PdCoreData& record) {
  return IsValidSize<DtCustomPageSizeWidth, DtCustomPageSizeHeight>(size.Enum(), record);
}

bool IsValid(const DtTargetPaperSize& size, const PdCoreData& record) {
  return IsValidSize<DtCustomTargetPaperSizeWidth, DtCustomTargetPaperSizeHeight>(size.Enum(),
                                                                                  record);
}

bool IsValid(const DtTrimLineSize& size, const PdCoreData& record) {
  return IsValidSize<DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>(size.Enum(),
                                                                                    record);
}

// A damaged tab font becomes the same font in every language.
template <class Dt>
void Repair(Dt& member) {
  if constexpr (std::same_as<Dt, DtTab1FontName> || std::same_as<Dt, DtTab2FontName>)
    member.Set(Dt::sc_definition.defaultText);
  else
    member = PdGetCoreDefaults().Member<Dt>();
}

}  // namespace

bool PdVerifyCoreData(PdCoreData& record) {
  if (record.Version() != PdGetCoreDataVersion()) {
    record = PdGetCoreDefaults();
    return false;
  }
  bool valid = true;
  ForEachSetting([&]<class Dt>() {
    if (IsValid(record.Member<Dt>(), record)) return;
    Repair(record.Member<Dt>());
    valid = false;
  });
  return valid;
}
