#include "core/defaults/verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include "core/defaults/defaults.h"
#include "core/record/setting_table.h"
#include "core/record/version.h"

namespace {

using Image = std::array<std::uint8_t, gc_coreDataSize>;

PdCoreData OfOurVersion(const Image& image) {
  PdCoreData record(image);
  record.SetVersion(PdGetCoreDataVersion());
  return record;
}

bool IsDefault(const PdCoreData& record) {
  return std::ranges::equal(record.Bytes(), PdGetCoreDefaults().Bytes());
}

// Whether the value passes. One that does not must give way to the default.
template <class Dt>
bool Passes(typename Dt::CoreData_t value) {
  PdCoreData record = PdGetCoreDefaults();
  record.Member<Dt>().SetVal(value);
  const bool passed = PdVerifyCoreData(record);
  EXPECT_TRUE(passed ? record.Member<Dt>().Val() == value : IsDefault(record)) << Dt::sc_name;
  return passed;
}

template <class Dt>
void ExpectLastValid(typename Dt::CoreData_t value) {
  EXPECT_TRUE(Passes<Dt>(value)) << Dt::sc_name;
  EXPECT_FALSE(Passes<Dt>(value + 1)) << Dt::sc_name;
}

TEST(Verification, LeavesTheDefaultRecordAloneAndPutsItInPlaceOfAnotherVersion) {
  PdCoreData record = PdGetCoreDefaults();
  EXPECT_TRUE(PdVerifyCoreData(record));
  EXPECT_TRUE(IsDefault(record));

  record.Member<DtNumCopies>().Set(7);
  record.SetVersion(PdGetCoreDataVersion() + 1);
  EXPECT_FALSE(PdVerifyCoreData(record));
  EXPECT_TRUE(IsDefault(record));
}

TEST(Verification, LimitsAreInclusiveAndSignedWhereTheNumberIs) {
  ExpectLastValid<DtNumCopies>(9999);
  ExpectLastValid<DtGutter>(2'500'000);
  EXPECT_FALSE(Passes<DtNumCopies>(0));
  EXPECT_TRUE(Passes<DtGutter>(-2'500'000));
  EXPECT_FALSE(Passes<DtGutter>(-2'500'001));
}

TEST(Verification, OnlyTrayMediaAndThePerfectBindingSizeMayBeNotSet) {
  ExpectLastValid<DtMediaTypeTray1>(9);
  ExpectLastValid<DtMediaColorMBT>(14);
  ExpectLastValid<DtMediaPrepunchedPBTray>(2);
  ExpectLastValid<DtPerfectBindPaperSize>(2);
  ExpectLastValid<DtMediaTypeAuto>(8);
  ExpectLastValid<DtWeightUnitTray1>(10);
  ExpectLastValid<DtOrientation>(1);
  ExpectLastValid<DtCoreDataLoadedFromPdUi>(1);
}

template <class Size, class Width, class Height>
bool StaysCustom(std::uint32_t width, std::uint32_t height) {
  PdCoreData record = PdGetCoreDefaults();
  record.Member<Size>().Set(Size::Value_t::kCustom);
  record.Member<Width>().Set(width);
  record.Member<Height>().Set(height);
  PdVerifyCoreData(record);
  EXPECT_TRUE(PdVerifyCoreData(record));
  return record.Member<Size>() == Size::Value_t::kCustom;
}

TEST(Verification, ACustomSizeNeedsTwoSidesThatOutlastTheirOwnRepair) {
  constexpr std::uint32_t longest = 600'000'000;
  const auto page = StaysCustom<DtPageSize, DtCustomPageSizeWidth, DtCustomPageSizeHeight>;
  const auto target =
      StaysCustom<DtTargetPaperSize, DtCustomTargetPaperSizeWidth, DtCustomTargetPaperSizeHeight>;
  const auto trimLine =
      StaysCustom<DtTrimLineSize, DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>;
  for (const auto staysCustom : {page, target, trimLine}) {
    EXPECT_TRUE(staysCustom(1, longest));
    EXPECT_FALSE(staysCustom(0, 1));
    EXPECT_FALSE(staysCustom(1, 0));
  }
  EXPECT_FALSE(page(longest + 1, 1));
  EXPECT_FALSE(target(1, longest + 1));
  EXPECT_TRUE(trimLine(longest + 1, 1));  // its sides are repaired to those of A4
  ExpectLastValid<DtTrimLineSize>(26);
}

TEST(Verification, LooksAtNothingOfATextButItsLastByte) {
  using Name = DtMainPaperProfileCustomMediaColorName;
  PdCoreData record = PdGetCoreDefaults();
  std::array<char, sizeof(Name)> bytes{'a', '\0', 'b'};
  record.Member<Name>() = std::bit_cast<Name>(bytes);
  EXPECT_TRUE(PdVerifyCoreData(record));

  bytes.back() = 'z';
  record.Member<Name>() = std::bit_cast<Name>(bytes);
  EXPECT_FALSE(PdVerifyCoreData(record));
  EXPECT_TRUE(IsDefault(record));
}

TEST(Verification, RepairsEverySettingInOnePassButTheOpenChoicesAndTheBlocks) {
  Image image;
  image.fill(0x7F);
  PdCoreData record = OfOurVersion(image);
  ForEachSetting([&]<class Dt>() {
    // Where no value lies above the maximum, the default stands in.
    if constexpr (PdNumberSetting<Dt>) {
      constexpr auto& definition = Dt::sc_definition;
      const bool bounded = definition.maximum < std::numeric_limits<typename Dt::Value_t>::max();
      record.Member<Dt>().Set(bounded ? definition.maximum + 1 : definition.defaultValue);
    }
  });
  const PdCoreData damaged = record;
  EXPECT_FALSE(PdVerifyCoreData(record));

  int keptChoices = 0;
  int keptBlocks = 0;
  for (const PdSettingInfo& setting : gc_settingTable) {
    const auto equals = [&](const PdCoreData& other) {
      return std::ranges::equal(record.Bytes().subspan(setting.offset, setting.size),
                                other.Bytes().subspan(setting.offset, setting.size));
    };
    if (equals(PdGetCoreDefaults())) continue;
    EXPECT_TRUE(equals(damaged)) << setting.name;
    if (setting.kind == PdSettingKind_e::kChoice)
      ++keptChoices;
    else if (setting.kind == PdSettingKind_e::kBlock)
      ++keptBlocks;
    else
      ADD_FAILURE() << setting.name << " was not repaired";
  }
  EXPECT_EQ(keptChoices, 97);
  EXPECT_EQ(keptBlocks, 4);
}

TEST(Verification, ARepairedRecordPassesWhateverItsBytesWere) {
  std::mt19937 random(1);
  for (int round = 0; round < 200; ++round) {
    // Small bytes make likely the custom sizes and the values next to the limits.
    const unsigned bound = round % 2 ? 256 : 40;
    Image image;
    for (std::uint8_t& byte : image) byte = random() % bound;
    PdCoreData record = OfOurVersion(image);
    PdVerifyCoreData(record);
    ASSERT_TRUE(PdVerifyCoreData(record)) << "round " << round;
  }
}

}  // namespace
