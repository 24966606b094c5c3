// For the many rules that do no more than switch another setting off.
#pragma once

#include "tests/core/constraints/rule_case.h"

// An option, with the first option of its setting.
struct Excludable {
  template <PdChoice Choice>
  Excludable(Choice choice)
      : on(choice),
        off(Choice{}),
        name(std::string(PdSettingOf<Choice>::sc_name) + ' ' +
             PdSettingOf<Choice>::sc_definition.Option(choice).name) {}

  SettingValue on;
  SettingValue off;
  std::string name;
};

// Runs the case once for each option, given beside the rest. Those of `ended` are switched off,
// those of `kept` stay.
inline void ExpectExclusions(const RuleCase& common, const std::vector<Excludable>& ended,
                             const std::vector<Excludable>& kept = {}) {
  const auto expect = [&](const Excludable& option, bool isEnded) {
    SCOPED_TRACE(option.name);
    RuleCase test = common;
    test.given.push_back(option.on);
    if (isEnded) test.then.push_back(option.off);
    ExpectRuleCases({test});
  };
  for (const Excludable& option : ended) expect(option, true);
  for (const Excludable& option : kept) expect(option, false);
}

inline constexpr ChaDePrinterData gc_pdfPrinter{.constraintsMode =
                                                    PdConstraintsMode_e::kPdfAnyPageSize};
