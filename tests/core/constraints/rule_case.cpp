#include "tests/core/constraints/rule_case.h"

#include "core/defaults/defaults.h"
#include "tests/support/engine/random_walk.h"

namespace {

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

void SetUnderLocks(PdCoreData& record, const SettingValue& value,
                   const std::vector<SettingValue>& locked, const PdInstallableOptions* options,
                   const ChaDePrinterData* printer) {
  PdConstrainedSetExParams context(record, nullptr, options, printer);
  for (const SettingValue& other : locked) context.Lock(other.setting);
  FindSetter(value.setting).giveAndRun(Change(context), RecordWith({value}));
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
  FindSetter(value.setting)
      .constrainedSet(record, RecordWith({value}), changedTraits, options, printer);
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
