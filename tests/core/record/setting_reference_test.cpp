#include "core/record/setting_reference.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/record/core_data.h"

namespace {

TEST(SettingReference, NamesOneSettingOfOneRecord) {
  const PdCoreData record;
  const PdCoreData copy = record;
  const PdDataTraitReferences_t list{record.Member<DtStaple>(), gc_invalidDataTrait};

  EXPECT_TRUE(PdIsTraitInTraits(list, record.Member<DtStaple>()));
  EXPECT_FALSE(PdIsTraitInTraits(list, record.Member<DtPunch>()));
  EXPECT_FALSE(PdIsTraitInTraits(list, copy.Member<DtStaple>()));
  EXPECT_FALSE(PdIsTraitInTraits(list, gc_invalidDataTrait));
}

TEST(MultiVals, HandsOverItsValuesInSlotOrder) {
  const PdMultiVals<DtPageSizeName, DtCustomPageSizeHeight, DtCustomPageSizeWidth, DtPageSize> pack(
      "Card", 20, 10, PdPageSize_e::kCustom);
  PdCoreData record;
  std::vector<PdSetting_e> order;
  pack.ForEach([&]<class Dt>(typename Dt::Value_t value) {
    record.Member<Dt>().Set(value);
    order.push_back(Dt::sc_setting);
  });

  using enum PdSetting_e;
  EXPECT_EQ(order,
            (std::vector{kPageSizeName, kCustomPageSizeHeight, kCustomPageSizeWidth, kPageSize}));
  EXPECT_EQ(record.Member<DtPageSizeName>().View(), "Card");
  EXPECT_EQ(record.Member<DtCustomPageSizeHeight>().Val(), 20u);
  EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 10u);
  EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_e::kCustom);
}

}  // namespace
