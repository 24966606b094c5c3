// A table of cases for the constraint rules. Each case states every setting that its change moves,
// and the whole record is held against that.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/constraints/change.h"
#include "tests/support/core/choices.h"

// A value of one setting. A choice converts by itself; for anything else write Value<DtZoom>(50).
struct SettingValue {
  SettingValue(PdSetting_e which, std::function<void(PdCoreData&)> storing)
      : setting(which), store(std::move(storing)) {}
  template <PdChoice Choice>
  SettingValue(Choice choice);

  PdSetting_e setting;
  std::function<void(PdCoreData&)> store;
};

template <class Dt>
SettingValue Value(typename Dt::Value_t value) {
  return {Dt::sc_setting,
          [member = Dt(value)](PdCoreData& record) { record.Member<Dt>() = member; }};
}

template <PdChoice Choice>
SettingValue::SettingValue(Choice choice)
    : SettingValue([choice] {
        using Dt = PdSettingOf<Choice>;
        if constexpr (PdCodedTextSetting<Dt>)
          return Value<Dt>(Dt::sc_definition.Option(choice).codes.GetFirstAvailablePdlCode());
        else
          return Value<Dt>(choice);
      }()) {}

struct RuleCase {
  const char* name;
  std::optional<PdInstallableOptions> units{};
  std::optional<ChaDePrinterData> printer{};
  std::vector<SettingValue> given{};  // stored into the default record, with no rule run
  std::vector<SettingValue>
      locked{};                      // given in the same pack as `set`, but their rules do not run
  std::vector<SettingValue> set{};   // one constrained change each, in this order
  std::vector<SettingValue> then{};  // all that differs from the values above afterwards
};

void ExpectRuleCases(const std::vector<RuleCase>& cases);

// The default record with these values stored.
PdCoreData RecordWith(const std::vector<SettingValue>& values);

// PdConstrainedSet for a setting that is known only at run time.
void ConstrainedSet(PdCoreData& record, const SettingValue& value,
                    PdDataTraitReferences_t* changedTraits = nullptr,
                    const PdInstallableOptions* options = nullptr,
                    const ChaDePrinterData* printer = nullptr);

// A line for each setting that differs; empty when the records agree.
std::string DescribeDifferences(const PdCoreData& expected, const PdCoreData& actual);
