#include "filter/job_settings.h"

#include <gmock/gmock.h>

#include "core/defaults/defaults.h"
#include "tests/support/core/printed_job.h"
#include "tests/support/temporary_folder.h"

namespace {

using testing::Contains, testing::Field, testing::FieldsAre, testing::IsEmpty, testing::Not;

JobSettings Resolve(const std::string& options, const std::string& ppd = EXAMPLES "/printer.ppd") {
  return ResolveJobSettings(platform::JobOptions(options), platform::PpdFile::Open(ppd));
}

bool IsDuplex(const JobSettings& settings) {
  return settings.record.Member<DtDuplex>() == PdDuplex_e::kTrue;
}

TEST(JobSettings, TakeDuplexFromTheQueueAndInjectItOnlyWhenThatChangesIt) {
  const JobSettings on = Resolve("a=b");
  EXPECT_TRUE(IsDuplex(on));
  EXPECT_THAT(on.features,
              Contains(FieldsAre("ZRDuplex", "True", "<</Duplex true>> setpagedevice")));
  EXPECT_THAT(Resolve(RecordArgument(on.record)).features, IsEmpty());

  const JobSettings off = Resolve(RecordArgument(on.record) + "ZROpDefaultDuplex=Off");
  EXPECT_FALSE(IsDuplex(off));
  EXPECT_THAT(off.features,
              Contains(FieldsAre("ZRDuplex", "False", "<</Duplex false>> setpagedevice")));
}

TEST(JobSettings, KeepTheDuplexThatTheUserChose) {
  PdCoreData record = PdGetCoreDefaults();
  record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_e::kTrue);
  EXPECT_FALSE(IsDuplex(Resolve(RecordArgument(record))));
}

TEST(JobSettings, SkipWhatThePpdLacks) {
  const TemporaryFolder folder;
  const auto without = [&](const std::string& text) {
    std::string ppd = ReadFile(EXAMPLES "/printer.ppd");
    return folder.Write("ppd", ppd.insert(ppd.find(text) + text.size(), "X"));
  };
  const JobSettings noChoice = Resolve("a=b", without("*ZRDuplex True"));
  EXPECT_TRUE(IsDuplex(noChoice));
  EXPECT_THAT(noChoice.features, Not(Contains(Field(&PpdFeature::keyword, "ZRDuplex"))));

  EXPECT_TRUE(
      IsDuplex(Resolve(RecordArgument(noChoice.record), without("*DefaultZROpDefaultDuplex: On"))));

  const JobSettings noPpd = Resolve("media=A3", folder.Path("missing"));
  EXPECT_FALSE(IsDuplex(noPpd));
  EXPECT_THAT(noPpd.features, IsEmpty());
  EXPECT_EQ(noPpd.record.Member<DtPageSize>().Enum(), PdPageSize_e::kA3);
}

TEST(JobSettings, TakeTheApplicationsChoicesAndOtherwiseKeepTheRecords) {
  PdCoreData stored = PdGetCoreDefaults();
  stored.Member<DtInputSlot>().Set(PdInputSlot_e::kTray2);
  stored.Member<DtPageSizeName>().Set("Menu");
  const PdCoreData chosen =
      Resolve(RecordArgument(stored) + "media=Custom.200x300mm landscape PMCopies=3").record;

  for (const PdCoreData& record : {chosen, Resolve(RecordArgument(chosen)).record}) {
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_e::kCustom);
    EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 2'000'000u);
    EXPECT_EQ(record.Member<DtCustomPageSizeHeight>().Val(), 3'000'000u);
    EXPECT_EQ(record.Member<DtPageSizeName>().View(), "Menu");
    EXPECT_EQ(record.Member<DtOrientation>().Enum(), PdOrientation_e::kLand);
    EXPECT_EQ(record.Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray2);
    EXPECT_EQ(record.Member<DtNumCopies>().Val(), 3);
  }
}

}  // namespace
