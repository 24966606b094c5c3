#include "filter/job_options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/defaults/defaults.h"
#include "tests/support/core/printed_job.h"

namespace {

using platform::JobOptions;

TEST(JobOptions, GiveTheStoredRecordRepaired) {
  PdCoreData record = PdGetCoreDefaults();
  record.Member<DtZoom>().Set(50);
  const PdCoreData repaired = record;
  record.Member<DtNumCopies>().Set(10'000);
  EXPECT_TRUE(
      std::ranges::equal(ReadRecord(JobOptions(RecordArgument(record))).Bytes(), repaired.Bytes()));
}

TEST(JobOptions, GiveTheDefaultRecordWhenTheStoredOneIsUnusable) {
  PdCoreData record = PdGetCoreDefaults();
  record.Member<DtZoom>().Set(50);
  const std::string whole = RecordArgument(record);
  record.SetVersion(record.Version() + 1);
  for (const std::string& text : {std::string("a=b"), whole.substr(0, whole.find("S_PCD0144")),
                                  whole + "S_PCD0007=short", RecordArgument(record)})
    EXPECT_TRUE(
        std::ranges::equal(ReadRecord(JobOptions(text)).Bytes(), PdGetCoreDefaults().Bytes()));
}

TEST(JobOptions, GiveTheFirstUsablePaper) {
  using enum PdPageSize_e;
  const std::pair<std::string, RequestedPaper> cases[] = {
      {"Tray1,,B4,QVB5,A3", {kB5}},
      {"letter", {kLetter}},
      {"Custom.612x792,A3", {kCustom, {2'159'000, 2'794'000}}},
      {"Custom.8.5x+11in", {kCustom, {2'159'000, 2'794'000}}},
      {"custom.10X29.7CM", {kCustom, {1'000'000, 2'970'000}}},
      {"Custom.0.0001x60000mm", {kCustom, {1, 600'000'000}}},
      {"Custom.0x10,Custom.-10x10,Custom.10x60000.1mm,Custom.10x10pt,Custom.1e2x10,A5", {kA5}},
      {"Custom.429507x10mm,Custom." + std::string(400, '9') + "x10,A5", {kA5}},
  };
  for (const auto& [media, expected] : cases) {
    const auto paper = ReadPaper(JobOptions("media=" + media));
    ASSERT_TRUE(paper) << media;
    EXPECT_EQ(paper->pageSize, expected.pageSize) << media;
    EXPECT_EQ(paper->customSize, expected.customSize) << media;
  }
  EXPECT_FALSE(ReadPaper(JobOptions("media=A4x, media-col=A4 PageSize=A4")));
}

TEST(JobOptions, GiveTheOrientationOfTheFirstOptionThatStatesOne) {
  using enum PdOrientation_e;
  const std::pair<std::string, std::optional<PdOrientation_e>> cases[] = {
      {"job.PMOrientation.value=2 orientation-requested=3", kLand},
      {"PMOrientation=4", kLand},
      {"PMOrientation=3 orientation-requested=4 landscape", kPort},
      {"orientation-requested=4 nolandscape", kLand},
      {"orientation-requested=5", kLand},
      {"orientation-requested=6 landscape", kPort},
      {"landscape", kLand},
      {"landscape=false", kPort},
      {"x-landscape x-orientation-requested=4", std::nullopt},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(ReadOrientation(JobOptions(text)), expected) << text;
}

TEST(JobOptions, GiveCopiesOnlyWithinTheLimits) {
  EXPECT_EQ(ReadCopies(JobOptions("job.PMCopies.value=9999")), 9999);
  for (const std::string count : {"0", "-1", "10000", "65537", "4294967297", "many"})
    EXPECT_FALSE(ReadCopies(JobOptions("copies=2 PMCopies=" + count))) << count;
}

}  // namespace
