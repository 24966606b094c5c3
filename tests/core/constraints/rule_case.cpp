#include "tests/core/constraints/rule_case.h"

#include <cstdlib>
#include <cstring>

#include "core/constraints/constrained_set.h"
#include "core/defaults/defaults.h"

namespace {

template <class Dt>
typename Dt::Value_t ValueIn(const PdCoreData& record) {
  return static_cast<typename Dt::Value_t>(record.Member<Dt>().Val());
}

template <class Dt>
std::string Describe(const Dt& member) {
  if constexpr (PdChoiceSetting<Dt>) {
    if (member.Val() < Dt::sc_definition.OptionCount())
      return Dt::sc_definition.Option(member.Val()).name;
  }
  if constexpr (PdTextSetting<Dt>)
    return '"' + std::string(member.View()) + '"';
  else if constexpr (PdBlockSetting<Dt>)
    return testing::PrintToString(std::vector(member.Val(), member.Val() + 32)) + "...";
  else
    return std::to_string(member.Val());
}

// Calls the visitor with the setting's class and the value.
template <class Visitor>
void VisitSetter(const SettingValue& value, const Visitor& visitor) {
  PdCoreData holder;
  value.store(holder);
  ASSERT_TRUE(PdHasSetter(value.setting));
  ForEachSetting([&]<class Dt>() {
    if constexpr (PdHasSetter(Dt::sc_setting))
      if (Dt::sc_setting == value.setting) visitor.template operator()<Dt>(ValueIn<Dt>(holder));
  });
}

void SetUnderLocks(PdCoreData& record, const SettingValue& value,
                   const std::vector<SettingValue>& locked, const PdInstallableOptions* options,
                   const ChaDePrinterData* printer) {
  PdConstrainedSetExParams context(record, nullptr, options, printer);
  for (const SettingValue& other : locked) context.Lock(other.setting);
  VisitSetter(value, [&]<class Dt>(typename Dt::Value_t given) {
    context.Give<Dt>(given);
    Change(context).Set<Dt>(given);
  });
}

void Store(PdCoreData& record, const std::vector<SettingValue>& values) {
  for (const SettingValue& value : values) value.store(record);
}

}  // namespace

void ExpectRuleCases(const std::vector<RuleCase>& cases) {
  for (const RuleCase& test : cases) {
    PdCoreData record = RecordWith(test.given);
    Store(record, test.locked);
    PdCoreData expected = record;
    Store(expected, test.set);
    Store(expected, test.then);

    const PdInstallableOptions* options = test.units ? &*test.units : nullptr;
    const ChaDePrinterData* printer = test.printer ? &*test.printer : nullptr;
    for (const SettingValue& value : test.set) {
      if (test.locked.empty())
        ConstrainedSet(record, value, nullptr, options, printer);
      else
        SetUnderLocks(record, value, test.locked, options, printer);
    }
    const std::string differences = DescribeDifferences(expected, record);
    if (!differences.empty()) ADD_FAILURE() << test.name << ":\n" << differences;
  }
}

PdCoreData RecordWith(const std::vector<SettingValue>& values) {
  PdCoreData record = PdGetCoreDefaults();
  Store(record, values);
  return record;
}

void ConstrainedSet(PdCoreData& record, const SettingValue& value,
                    PdDataTraitReferences_t* changedTraits, const PdInstallableOptions* options,
                    const ChaDePrinterData* printer) {
  VisitSetter(value, [&]<class Dt>(typename Dt::Value_t given) {
    PdConstrainedSet<Dt>(record, given, changedTraits, options, PdConstrainedSetFlags_e::kDefault,
                         printer);
  });
}

std::string DescribeDifferences(const PdCoreData& expected, const PdCoreData& actual) {
  std::string lines;
  ForEachSetting([&]<class Dt>() {
    if (expected.Member<Dt>() != actual.Member<Dt>())
      lines += std::string("  ") + Dt::sc_name + " is " + Describe(actual.Member<Dt>()) + ", not " +
               Describe(expected.Member<Dt>()) + "\n";
  });
  return lines;
}
