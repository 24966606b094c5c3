// The PJL line of one setting. Each writer works in the one direction whose pair of pointers is
// complete: from `source` to the end of `header`, or from `list` into `target`. With both pairs or
// neither it does nothing, nor for a setting without a PJL key.
#pragma once

#include <string>
#include <string_view>

#include "core/defaults/code_lookup.h"
#include "core/record/core_data.h"
#include "filter/pjl/pjl_line.h"
#include "utility/mv_number_text.h"
#include "utility/mv_numeric.h"

enum class PjlDirection_e { kNone, kWrite, kRead };

constexpr PjlDirection_e GetPjlDirection(const PdPdlLanguages& codes, bool canRead, bool canWrite) {
  if (PjlKeyOf(codes).empty() || canRead == canWrite) return PjlDirection_e::kNone;
  return canWrite ? PjlDirection_e::kWrite : PjlDirection_e::kRead;
}

// A number, which the printer counts in its own unit. What is read is not held to the limits.
template <PdNumberSetting Dt>
void ConvertToPjlRange(const PjlKeyValues_t* list, PdCoreData* target, std::string* header,
                       const PdCoreData* source, PjlOutputKind_e kind) {
  using Number_t = typename Dt::Value_t;
  constexpr auto& codes = Dt::sc_definition.codes;
  constexpr std::uint32_t scale = Dt::sc_definition.scale;
  constexpr std::uint32_t factor = Dt::sc_definition.pdlFactors.pjlFactor;

  const PjlDirection_e direction = GetPjlDirection(codes, list && target, header && source);
  if (direction == PjlDirection_e::kWrite) {
    const auto number = MvConvertFactor(source->Member<Dt>().Val(), scale, factor);
    AppendPjlSetLine(*header, codes, MvConvertToString(number), PjlQuoting_e::kWhenNeeded, kind);
  } else if (direction == PjlDirection_e::kRead) {
    if (Number_t number; MvConvertFromString(FindPjlValue(*list, PjlKeyOf(codes)), number))
      target->Member<Dt>().SetVal(static_cast<Number_t>(MvConvertFactor(number, factor, scale)));
  }
}

// A text, always quoted. An empty value in the list leaves the target as it is.
template <PdTextSetting Dt>
void ConvertToPjlArray(const PdStringFeature& definition, const PjlKeyValues_t* list,
                       PdCoreData* target, std::string* header, const PdCoreData* source,
                       PjlOutputKind_e kind) {
  const PdPdlLanguages& codes = definition.codes;
  const PjlDirection_e direction = GetPjlDirection(codes, list && target, header && source);
  if (direction == PjlDirection_e::kWrite) {
    AppendPjlSetLine(*header, codes, source->Member<Dt>().View(), PjlQuoting_e::kAlways, kind);
  } else if (direction == PjlDirection_e::kRead) {
    const std::string value = FindPjlValue(*list, PjlKeyOf(codes));
    if (!value.empty()) target->Member<Dt>().SetVal(value.c_str());
  }
}

// While the printer's colour configuration decides a setting, the header says so with `alternative`
// in place of the stored value. That loses the value, so these two writers have no reading
// direction.
inline std::string_view ChoosePjlValue(const PdCoreData& record, const char* alternative,
                                       std::string_view stored) {
  const auto& useConfiguration = record.Member<DtUseColorConfigurationSettings>();
  return useConfiguration == PdUseColorConfigurationSettings_e::kTrue ? alternative : stored;
}

template <PdChoiceSetting Dt>
void ConvertToPjlSingleWithAlternative(const PjlKeyValues_t* list, PdCoreData* target,
                                       std::string* header, const PdCoreData* source,
                                       const char* alternative, PjlOutputKind_e kind) {
  constexpr auto& codes = Dt::sc_definition.codes;
  const PjlDirection_e direction = GetPjlDirection(codes, list && target, header && source);
  if (direction != PjlDirection_e::kWrite || !alternative) return;
  const char* stored = GetPdlCode4Enums(Dt::sc_definition, source->Member<Dt>().Val(),
                                        PdPdlLanguages::PdlLanguage_e::kPjl)
                           .first;
  AppendPjlSetLine(*header, codes, ChoosePjlValue(*source, alternative, stored),
                   PjlQuoting_e::kWhenNeeded, kind);
}

template <PdCodedTextSetting Dt>
void ConvertToPjlArrayWithAlternative(const PjlKeyValues_t* list, PdCoreData* target,
                                      std::string* header, const PdCoreData* source,
                                      const char* alternative, PjlOutputKind_e kind) {
  constexpr auto& codes = Dt::sc_definition.codes;
  const PjlDirection_e direction = GetPjlDirection(codes, list && target, header && source);
  if (direction != PjlDirection_e::kWrite || !alternative) return;
  AppendPjlSetLine(*header, codes,
                   ChoosePjlValue(*source, alternative, source->Member<Dt>().View()),
                   PjlQuoting_e::kAlways, kind);
}
