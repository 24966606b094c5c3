#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdLayout_e;

const std::vector<SettingValue> sc_booklet{kBooklet, PdDuplex_e::kTrue};

TEST(BookletRules, ARefinementBringsAPlainBookletWithIt) {
  for (const SettingValue& refinement :
       std::vector<SettingValue>{PdImposQuality_e::kHigh, Value<DtGutter>(-50'000),
                                 Value<DtCreep>(1), PdCreepInputUnit_e::kAllSheets,
                                 PdBookletBlankInsertion_e::kTrue, PdBookletSplitting_e::kTrue})
    ExpectRuleCases({
        {.name = "In place of four pages to a side",
         .given = {PdNUpCount_e::k4, PdDuplex_e::kTrue},
         .set = {refinement},
         .then = {kBooklet, PdNUpCount_e::k1}},
        {.name = "In place of eight copies",
         .given = {k8Repeat, PdDuplex_e::kTrue},
         .set = {refinement},
         .then = {kBooklet}},
    });
  ExpectRuleCases({
      {.name = "Switching them off brings nothing",
       .given = {PdNUpCount_e::k4},
       .set = {PdImposQuality_e::kNormal, Value<DtGutter>(0), Value<DtCreep>(0),
               PdCreepInputUnit_e::kPerSheet, PdBookletBlankInsertion_e::kFalse,
               PdBookletSplitting_e::kFalse, Value<DtBookletSplittingPages>(1)}},
  });
}

TEST(BookletRules, AGutterSuitsTwoPagesSideBySide) {
  const SettingValue gutter = Value<DtGutter>(50'000);
  ExpectRuleCases({
      {.name = "Two copies keep their layout", .given = {k2Repeat}, .set = {gutter}},
      {.name = "So does a precise 2-in-1",
       .given = {k2in1},
       .set = {PdImposQuality_e::kHigh, gutter}},
      {.name = "A normal one becomes a booklet",
       .given = {k2in1, PdDuplex_e::kTrue},
       .set = {gutter},
       .then = {kBooklet}},
      {.name = "Normal quality costs a 2-in-1 even a locked gutter",
       .given = {k2in1, PdImposQuality_e::kHigh},
       .locked = {gutter},
       .set = {PdImposQuality_e::kNormal},
       .then = {Value<DtGutter>(0)}},
      {.name = "It costs a booklet its full bleed",
       .given = {kBooklet, PdDuplex_e::kTrue, PdImposQuality_e::kHigh, PdFullBleed_e::kTrue},
       .set = {PdImposQuality_e::kNormal},
       .then = {PdFullBleed_e::kFalse}},
      {.name = "A gutter overrides a locked N-up count",
       .given = sc_booklet,
       .locked = {PdNUpCount_e::k4},
       .set = {gutter},
       .then = {PdNUpCount_e::k1}},
  });
}

TEST(BookletRules, CreepStaysWithinTheLimitOfItsUnit) {
  ExpectRuleCases({
      {.name = "A sheet can creep 5 mm", .given = sc_booklet, .set = {Value<DtCreep>(50'000)}},
      {.name = "More is meant for all sheets",
       .given = sc_booklet,
       .set = {Value<DtCreep>(50'001)},
       .then = {PdCreepInputUnit_e::kAllSheets}},
      {.name = "They can creep 50 mm",
       .given = sc_booklet,
       .set = {Value<DtCreep>(500'001)},
       .then = {PdCreepInputUnit_e::kAllSheets, Value<DtCreep>(500'000)}},
      {.name = "Going back to one sheet cuts even a locked creep",
       .given = sc_booklet,
       .locked = {Value<DtCreep>(80'000)},
       .set = {PdCreepInputUnit_e::kPerSheet},
       .then = {Value<DtCreep>(50'000)}},
  });
}

TEST(BookletRules, SplittingGoesWithItsPageCountAndNotWithBlankPages) {
  ExpectRuleCases({
      {.name = "A page count switches splitting on",
       .given = {kBooklet, PdDuplex_e::kTrue, PdBookletBlankInsertion_e::kTrue,
                 PdMixedSize_e::kTrue, PdOutputMethod_e::kSaveInUBAndP},
       .set = {Value<DtBookletSplittingPages>(2)},
       .then = {PdBookletSplitting_e::kTrue, PdBookletBlankInsertion_e::kFalse,
                PdMixedSize_e::kFalse, PdOutputMethod_e::kPrint}},
      {.name = "Blank pages end splitting and its page count",
       .given = {kBooklet, PdDuplex_e::kTrue, PdBookletSplitting_e::kTrue, PdMixedSize_e::kTrue,
                 Value<DtBookletSplittingPages>(8)},
       .set = {PdBookletBlankInsertion_e::kTrue},
       .then = {PdBookletSplitting_e::kFalse, PdMixedSize_e::kFalse,
                Value<DtBookletSplittingPages>(1)}},
  });
}

}  // namespace
