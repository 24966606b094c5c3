#include "core/record/comparison.h"

#include <gtest/gtest.h>

namespace {

TEST(Comparison, ComparesChoicesAndNumbersInTheirFullWidth) {
  PdCoreData record;
  record.Member<DtFrontCoverPaperProfileIndex>().SetVal(300);
  record.Member<DtGutter>().Set(-5);

  using Index_t = DtFrontCoverPaperProfileIndex;
  EXPECT_TRUE(PdIsEqual<Index_t>(record, nullptr, Index_t::Value_t{300}));
  EXPECT_FALSE(PdIsEqual<Index_t>(record, nullptr, Index_t::Value_t{44}));
  EXPECT_TRUE(PdIsEqual<DtGutter>(record, nullptr, PdGutter_e{-5}));
  EXPECT_FALSE(PdIsEqual(record.Member<DtGutter>(), 5));
}

TEST(Comparison, FindsAnOptionOfACodedTextByItsCode) {
  PdCoreData record;
  auto& profile = record.Member<DtRGBSourceProfile>();
  EXPECT_TRUE(PdIsEqual<DtRGBSourceProfile>(record, nullptr, PdRGBSourceProfile_e::kNoSet));
  EXPECT_FALSE(PdIsEqual(profile, 2));  // beyond the options: no fall-back to the default
  EXPECT_FALSE(PdIsEqual(profile, nullptr));

  profile.Set("DEVICE");
  EXPECT_FALSE(PdIsEqual(profile, 0));
  EXPECT_TRUE(PdIsEqual(profile, 1));
  EXPECT_TRUE(PdIsEqual(profile, "DEVICE"));
}

TEST(Comparison, TellsNothingInstalledFromNothingKnown) {
  const PdCoreData record;
  PdInstallableOptions options;
  EXPECT_FALSE(PdIsEqual<DtStapler>(record, nullptr, PdStapler_e::kNone));
  EXPECT_TRUE(PdIsEqual<DtStapler>(record, &options, PdStapler_e::kNone));

  options.Member<DtStapler>().Set(PdStapler_e::kStapler);
  EXPECT_FALSE(PdIsEqual<DtStapler>(record, &options, PdStapler_e::kNone));
  EXPECT_TRUE(PdIsEqual(PdMember<DtStapler>(record, options), PdStapler_e::kStapler));
  EXPECT_EQ(&PdMember<DtStaple>(record, options), &record.Member<DtStaple>());
}

TEST(Comparison, TakesTheDefaultFromTheDefinition) {
  EXPECT_TRUE(IsEqualToDefault<DtSquareFoldStrength>(2));
  EXPECT_FALSE(IsEqualToDefault<DtSquareFoldStrength>(0));
}

}  // namespace
