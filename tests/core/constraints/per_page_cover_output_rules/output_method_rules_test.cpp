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
    ExpectExclusions({.name = "stored", .set = {method}},
                     {Mode::kProofMode, Mode::kProofMode1st, Mode::kWait, Mode::kSpool});
  for (const PdOutputMethod_e method : {kHoldPrint, kSaveInUBAndP})
    ExpectExclusions({.name = "stored and printed", .set = {method}}, {Mode::kSpool},
                     {Mode::kProofMode, Mode::kWait});
  ExpectExclusions({.name = "printed", .set = {kPrint}}, {}, {Mode::kSpool});

  for (const Mode mode : {Mode::kProofMode, Mode::kProofMode1st, Mode::kWait})
    ExpectExclusions({.name = "paused", .set = {mode}},
                     {kHold, kHoldNoRip, kSaveInUB, kSecure, kForm}, {kHoldPrint, kSaveInUBAndP});
  ExpectExclusions({.name = "spooled", .set = {Mode::kSpool}}, {kHoldPrint, kSaveInUBAndP, kForm});
}

TEST(OutputMethodRules, AJobStopsInThePrinterToHaveItsColoursValidated) {
  const SettingValue validated = PdColorValidation_e::kTrue;
  ExpectRuleCases({
      {.name = "it waits", .given = {validated}, .set = {kHoldPrint}, .then = {Mode::kWait}},
      {.name = "or is held", .given = {validated}, .set = {Mode::kPrint}, .then = {kHold}},
      {.name = "either will do", .given = {validated}, .set = {Mode::kWait}},
  });
  for (const SettingValue& other :
       std::vector<SettingValue>{kForm, Mode::kProofMode, Mode::kProofMode1st, Mode::kSpool})
    ExpectExclusions({.name = "no validation", .set = {other}}, {PdColorValidation_e::kTrue});
}

TEST(OutputMethodRules, WhatAStoredJobCannotHave) {
  const std::vector<SettingValue> forms{PdJobForm_e{1}, PdPrepend_e{2}, PdAppend_e{3},
                                        PageForms({{4, {{2, 5}}}})};
  const std::vector<SettingValue> none{PdJobForm_e::kNone, PdPrepend_e::kNone, PdAppend_e::kNone,
                                       PageForms({})};
  ExpectRuleCases({
      {.name = "a form takes no forms", .given = forms, .set = {kForm}, .then = none},
      {.name = "nor does an unrendered job", .given = forms, .set = {kHoldNoRip}, .then = none},
      {.name = "a rendered one does", .given = forms, .set = {kHold}},
  });
  ExpectExclusions({.name = "saved and printed", .set = {kSaveInUBAndP}},
                   {PdBookletSplitting_e::kTrue});
}

}  // namespace
