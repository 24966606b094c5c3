#include "core/record/list_codecs.h"
#include "tests/core/constraints/per_page_cover_output_rules/exclusion_case.h"

namespace {

using enum PdOutputMethod_e;
using Mode = PdPrintMode_e;

SettingValue PageForms(const PdFormList_t& forms) {
  std::array<std::uint8_t, sizeof(DtPageSpecificForms)> block{};
  EXPECT_TRUE(PdEncodeFromList(forms, block));
  return Value<DtPageSpecificForms>(block.data());
}

TEST(OutputMethodRules, OnlyAJobThatIsPrintedHasAPrintMode) {
  for (const PdOutputMethod_e method : {kHold, kHoldNoRip, kSaveInUB, kSecure, kForm})
    ExpectExclusions({.name = "Stored", .set = {method}},
                     {Mode::kProofMode, Mode::kProofMode1st, Mode::kWait, Mode::kSpool});
  for (const PdOutputMethod_e method : {kHoldPrint, kSaveInUBAndP})
    ExpectExclusions({.name = "Stored and printed", .set = {method}}, {Mode::kSpool},
                     {Mode::kProofMode, Mode::kWait});
  ExpectExclusions({.name = "Printed", .set = {kPrint}}, {}, {Mode::kSpool});

  for (const Mode mode : {Mode::kProofMode, Mode::kProofMode1st, Mode::kWait})
    ExpectExclusions({.name = "Paused", .set = {mode}},
                     {kHold, kHoldNoRip, kSaveInUB, kSecure, kForm}, {kHoldPrint, kSaveInUBAndP});
  ExpectExclusions({.name = "Spooled", .set = {Mode::kSpool}}, {kHoldPrint, kSaveInUBAndP, kForm});
}

TEST(OutputMethodRules, AJobStopsInThePrinterToHaveItsColoursValidated) {
  const SettingValue validated = PdColorValidation_e::kTrue;
  ExpectRuleCases({
      {.name = "It waits", .given = {validated}, .set = {kHoldPrint}, .then = {Mode::kWait}},
      {.name = "Or is held", .given = {validated}, .set = {Mode::kPrint}, .then = {kHold}},
      {.name = "Either will do", .given = {validated}, .set = {Mode::kWait}},
  });
  for (const SettingValue& other :
       std::vector<SettingValue>{kForm, Mode::kProofMode, Mode::kProofMode1st, Mode::kSpool})
    ExpectExclusions({.name = "No validation", .set = {other}}, {PdColorValidation_e::kTrue});
}

TEST(OutputMethodRules, WhatAStoredJobCannotHave) {
  const std::vector<SettingValue> forms{PdJobForm_e{1}, PdPrepend_e{2}, PdAppend_e{3},
                                        PageForms({{4, {{2, 5}}}})};
  const std::vector<SettingValue> none{PdJobForm_e::kNone, PdPrepend_e::kNone, PdAppend_e::kNone,
                                       PageForms({})};
  ExpectRuleCases({
      {.name = "A form takes no forms", .given = forms, .set = {kForm}, .then = none},
      {.name = "Nor does an unrendered job", .given = forms, .set = {kHoldNoRip}, .then = none},
      {.name = "A rendered one does", .given = forms, .set = {kHold}},
  });
  ExpectExclusions({.name = "Saved and printed", .set = {kSaveInUBAndP}},
                   {PdBookletSplitting_e::kTrue});
}

}  // namespace
