#include "core/constraints/platform_data.h"

#include "tests/core/constraints/rule_case.h"
#include "tests/support/temporary_folder.h"

namespace {

using enum ModificationHandling_e;

std::string Merged(const std::vector<SettingValue>& before, const PdPlatformData& data,
                   ModificationHandling_e handling, const std::vector<SettingValue>& expected) {
  PdCoreData record = RecordWith(before);
  PlatformData2CoreData(&record, &data, nullptr, handling, nullptr);
  return DescribeDifferences(RecordWith(expected), record);
}

PdPlatformData CustomSize(std::uint32_t width, std::uint32_t height) {
  PdPlatformData data;
  data.pageSize.Set(PdPageSize_e::kCustom);
  data.customPageSizeWidth.Set(width);
  data.customPageSizeHeight.Set(height);
  return data;
}

TEST(PlatformData, HoldsHeightBeforeWidth) {
  const PdPlatformData data = CustomSize(0x01020304, 0x05060708);
  EXPECT_EQ(std::vector(data.Bytes().begin() + 128, data.Bytes().end()),
            (std::vector<std::uint8_t>{26, 5, 6, 7, 8, 1, 2, 3, 4, 0, 0, 0, 1}));
}

TEST(PlatformData, TakesOnlyWhatIsSetAndAskedFor) {
  const std::vector<SettingValue> job{PdInputSlot_e::kTray2, PdOrientation_e::kLand};
  PdPlatformData data;
  EXPECT_EQ(Merged(job, data, kTakeInputSlot, {}), "");
  EXPECT_EQ(Merged(job, data, kKeepInputSlot, {PdInputSlot_e::kTray2}), "");

  data.inputSlot.Set(PdInputSlot_e::kNotSet);
  data.orientation.Set(PdOrientation_e::kNotSet);
  EXPECT_EQ(Merged(job, data, kTakeInputSlot, job), "");
}

TEST(PlatformData, ChecksTheRecordAgainstThePageSizeEvenIfThatIsTheSame) {
  PdPlatformData data;
  data.pageSize.Set(PdPageSize_e::kA6);
  data.customPageSizeWidth.Set(5);
  data.numCopies.Set(7);
  EXPECT_EQ(Merged({PdPageSize_e::kA6, PdInputSlot_e::kTray5}, data, kKeepInputSlot,
                   {PdPageSize_e::kA6, Value<DtNumCopies>(7)}),
            "");
}

TEST(PlatformData, LeavesOutACustomSizeThatTheRecordCouldNotHold) {
  constexpr std::uint32_t largest = gc_dfCustomPageSizeWidth.maximum;
  EXPECT_EQ(Merged({}, CustomSize(1, largest), kKeepInputSlot,
                   {PdPageSize_e::kCustom, Value<DtCustomPageSizeWidth>(1),
                    Value<DtCustomPageSizeHeight>(largest)}),
            "");
  for (const PdPlatformData& data :
       {CustomSize(0, 1), CustomSize(1, 0), CustomSize(largest + 1, 1), CustomSize(1, largest + 1)})
    EXPECT_EQ(Merged({PdPageSize_e::kA3}, data, kKeepInputSlot, {PdPageSize_e::kA3}), "");
}

TEST(PpdLanguage, IsTheOneThatThePpdNamesOrElseTheUsers) {
  const TemporaryFolder folder;
  const auto languageOf = [&](const std::string& lines) {
    const auto ppd =
        platform::PpdFile::Open(folder.Write("printer.ppd", "*PPD-Adobe: \"4.3\"\n" + lines));
    return PdGetPpdLanguage(&ppd.value());
  };
  EXPECT_EQ(languageOf("*LanguageVersion: TradChinese\n"), PdLanguage_e::kTraditionalChinese);
  EXPECT_EQ(languageOf("*LanguageVersion: Welsh\n"), PdGetAutoDetectedLanguage());
  EXPECT_EQ(languageOf(""), PdGetAutoDetectedLanguage());
  EXPECT_EQ(PdGetPpdLanguage(nullptr), PdLanguage_e::kUSEnglish);
}

}  // namespace
