#include "core/record/list_values.h"

#include <gtest/gtest.h>

namespace {

using Deselect_e = PdTrayData::DeselectPaperProfile_e;

const PdPaperProfileData sc_glossyA3{.id = 7,
                                     .pageSize = PdPageSize_e::kA3,
                                     .width = 297'000,
                                     .height = 420'000,
                                     .feedDirection = PdFeedDir_e::kShortEdge,
                                     .mediaData = PdMediaData(PdMediaTypeAuto_e::kGlossLaser)};

TEST(PerPageEntry, TakesSizeAndMediaFromAProfileAndKeepsTheMediaWhenItLetsGo) {
  PdTrayData entry;
  EXPECT_TRUE(entry.IsPageSizeSameAsBody());
  EXPECT_FALSE(entry.IsPaperProfileWithNoPageSize());

  entry.SetToPaperProfile(&sc_glossyA3);
  EXPECT_TRUE(entry.IsPageSizeByPaperProfile());
  EXPECT_EQ(entry.pageSizeCode, "\xFE");
  EXPECT_EQ(entry.pageSize, PdPageSize_e::kA3);
  EXPECT_EQ(entry.height, 420'000u);

  entry.SetPageSizeToSameAsBody(Deselect_e::kKeep);
  EXPECT_TRUE(entry.IsPageSizeSameAsBody());
  EXPECT_TRUE(entry.IsPaperProfileWithNoPageSize());

  entry.SetPageSizeToSameAsBody(Deselect_e::kDeselect);
  EXPECT_EQ(entry, (PdTrayData{.mediaData = sc_glossyA3.mediaData,
                               .feedDirection = PdFeedDir_e::kShortEdge}));
}

TEST(PerPageEntry, KeepsItsSizeUnderAProfileWithoutOne) {
  const PdPaperProfileData mediaOnly{.id = 4, .mediaData = PdMediaData(PdMediaColorAuto_e::kRed)};
  PdTrayData entry{.pageSizeCode = "A5", .pageSize = PdPageSize_e::kA5};
  entry.SetToPaperProfile(&mediaOnly);
  EXPECT_EQ(entry.pageSizeCode, "A5");
  EXPECT_EQ(entry.mediaData, mediaOnly.mediaData);
  EXPECT_TRUE(entry.IsPaperProfileWithNoPageSize());

  const PdPaperProfileData unregistered;
  entry.SetToPaperProfile(&unregistered);
  EXPECT_EQ(entry.paperProfileId, gc_noPaperProfile);
  EXPECT_EQ(entry.mediaData, mediaOnly.mediaData);
}

TEST(PerPageEntry, IsNotSizedByAProfileThatLacksADimension) {
  PdTrayData entry{.pageSizeCode = "\xFE", .height = 100, .paperProfileId = 4};
  EXPECT_FALSE(entry.IsPageSizeByPaperProfile());
  entry.pageSize = PdPageSize_e::kA4;
  EXPECT_TRUE(entry.IsPageSizeByPaperProfile());
}

TEST(PaperProfiles, FindTheFirstWithAnIdentifier) {
  const PdPaperProfiles_t list{{{.id = 3}, sc_glossyA3, {.id = 7}}};
  EXPECT_EQ(list.find(7), &list.profiles[1]);
  EXPECT_EQ(list.find(8), nullptr);
}

}  // namespace
