#include "core/record/core_data.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/record/setting_table.h"
#include "core/record/version.h"

namespace {

using testing::Each;
using testing::ElementsAre;

std::vector<std::uint8_t> BytesAt(const PdCoreData& record, std::size_t offset, std::size_t count) {
  const auto bytes = record.Bytes().subspan(offset, count);
  return {bytes.begin(), bytes.end()};
}

TEST(CoreData, StartsAsAllZero) {
  const PdCoreData record;
  EXPECT_THAT(BytesAt(record, 0, gc_coreDataSize), Each(0));
}

TEST(CoreData, StoresValuesBigEndianAtTheirPlaceInTheImage) {
  PdCoreData record;
  record.SetVersion(0x0102'0304);
  record.SetFavorites(5, 0x0607'0809);
  record.Member<DtPageSize>().Set(PdPageSize_e::kCustom);
  record.Member<DtMainPaperProfileIndex>().SetVal(258);
  record.Member<DtGutter>().Set(-2);
  record.Member<DtNumCopies>().Set(0xABCD);  // beyond the maximum, and stored all the same
  record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_e::kTrue);

  EXPECT_THAT(BytesAt(record, 0, 10), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 26));
  EXPECT_THAT(BytesAt(record, 149, 2), ElementsAre(1, 2));
  EXPECT_THAT(BytesAt(record, 190, 4), ElementsAre(0xFF, 0xFF, 0xFF, 0xFE));
  EXPECT_THAT(BytesAt(record, 368, 2), ElementsAre(0xAB, 0xCD));
  EXPECT_THAT(BytesAt(record, 27'525, 1), ElementsAre(1));
  EXPECT_EQ(record.Member<DtPageSpecificTrays>().Val(), &record.Bytes()[1194]);
  EXPECT_EQ(record.Member<DtRelayServerSettings>().Val(), &record.Bytes()[26'624]);
  EXPECT_EQ(record.Member<DtGutter>().Val(), -2);
}

TEST(CoreData, AcceptsOnlyAnImageOfItsOwnLengthAndVersion) {
  PdCoreData sent;
  sent.SetVersion(PdGetCoreDataVersion());
  sent.SetFavorites(7, 8);
  sent.Member<DtCoreDataLoadedFromPdUi>().SetVal(200);
  std::string image(sent.Bytes().begin(), sent.Bytes().end());

  const auto received = PdCoreData::FromImage(image);
  ASSERT_TRUE(received);
  EXPECT_TRUE(std::ranges::equal(received->Bytes(), sent.Bytes()));

  EXPECT_FALSE(PdCoreData::FromImage(std::string_view()));
  EXPECT_FALSE(PdCoreData::FromImage(image.substr(0, gc_coreDataSize - 1)));
  EXPECT_FALSE(PdCoreData::FromImage(image + '\0'));
  image[3] ^= 1;
  EXPECT_FALSE(PdCoreData::FromImage(image));
}

// The version does not tell a text from a block.
TEST(SettingTable, HoldsEachKindOfSetting) {
  std::map<PdSettingKind_e, int> counts;
  for (const PdSettingInfo& setting : gc_settingTable) ++counts[setting.kind];

  using enum PdSettingKind_e;
  EXPECT_EQ(counts,
            (decltype(counts){
                {kChoice, 360}, {kNumber, 81}, {kText, 44}, {kCodedText, 14}, {kBlock, 4}}));
}

TEST(SettingTable, GivesTheNameAndPlaceOfEveryMember) {
  const PdCoreData record;
  std::size_t position = 0;
  const auto check = [&](const void* member, PdSetting_e setting, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(static_cast<std::size_t>(setting), position++);
    EXPECT_STREQ(PdGetSettingInfo(setting).name, name);
    EXPECT_EQ(&record.Bytes()[PdGetSettingInfo(setting).offset], member);
  };
  ForEachSetting([&]<class Dt>() { check(&record.Member<Dt>(), Dt::sc_setting, Dt::sc_name); });
  EXPECT_EQ(position, 503u);
}

}  // namespace
