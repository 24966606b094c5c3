// A class Dt<Name> for each row of settings.def, and the means to write code over all of them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/features/features.h"
#include "core/record/value_traits.h"

// The settings in record order.
enum class PdSetting_e : std::uint16_t {
#define PD_SETTING(Name) k##Name,
#include "core/record/settings.def"
};

inline constexpr std::size_t gc_settingCount = 0
#define PD_SETTING(Name) +1
#include "core/record/settings.def"
    ;

enum class PdSettingKind_e : std::uint8_t { kChoice, kNumber, kText, kCodedText, kBlock };

template <class Dt>
concept PdChoiceSetting = Dt::sc_kind == PdSettingKind_e::kChoice;
template <class Dt>
concept PdNumberSetting = Dt::sc_kind == PdSettingKind_e::kNumber;
template <class Dt>
concept PdCodedTextSetting = Dt::sc_kind == PdSettingKind_e::kCodedText;
template <class Dt>
concept PdTextSetting = Dt::sc_kind == PdSettingKind_e::kText || PdCodedTextSetting<Dt>;
template <class Dt>
concept PdBlockSetting = Dt::sc_kind == PdSettingKind_e::kBlock;

// A value's type names its setting: PdSettingOf<PdStaple_e> is DtStaple.
template <class Choice>
struct PdChoiceOwner {};
template <class Choice>
using PdSettingOf = typename PdChoiceOwner<Choice>::Setting_t;

// MemberOf lets the record find a setting's member without a specialisation for each.
#define PD_SETTING_CLASS(Name, kind, Base, ...)                                \
  struct Dt##Name : Base<__VA_ARGS__> {                                        \
    using Base::Base;                                                          \
    static constexpr PdSetting_e sc_setting = PdSetting_e::k##Name;            \
    static constexpr PdSettingKind_e sc_kind = PdSettingKind_e::kind;          \
    static constexpr const char* sc_name = #Name;                              \
    static constexpr const auto& sc_definition = gc_df##Name;                  \
    static constexpr auto& MemberOf(auto& members) { return members.m##Name; } \
  };
#define PD_CHOICE_OWNER(Name)          \
  template <>                          \
  struct PdChoiceOwner<Pd##Name##_e> { \
    using Setting_t = Dt##Name;        \
  };

#define PD_CHOICE(Name, T)                                                   \
  PD_SETTING_CLASS(Name, kChoice, PdSingleFeatureDataTrait, T, Pd##Name##_e) \
  PD_CHOICE_OWNER(Name)
#define PD_NUMBER(Name, T)                                    \
  PD_SETTING_CLASS(Name, kNumber, PdRangeFeatureDataTrait, T) \
  enum class Pd##Name##_e : T{};                              \
  PD_CHOICE_OWNER(Name)
#define PD_TEXT(Name, N) PD_SETTING_CLASS(Name, kText, PdArrayFeatureDataTrait, char, N)
#define PD_CODED_TEXT(Name, N)                                         \
  PD_SETTING_CLASS(Name, kCodedText, PdArrayFeatureDataTrait, char, N) \
  PD_CHOICE_OWNER(Name)
#define PD_BLOCK(Name, N) PD_SETTING_CLASS(Name, kBlock, PdArrayFeatureDataTrait, std::uint8_t, N)
#include "core/record/settings.def"
#undef PD_SETTING_CLASS
#undef PD_CHOICE_OWNER

// Visits the settings in record order: ForEachSetting([&]<class Dt>() { ... }).
template <class Visitor>
constexpr void ForEachSetting(Visitor&& visitor) {
#define PD_SETTING(Name) visitor.template operator()<Dt##Name>();
#include "core/record/settings.def"
}
