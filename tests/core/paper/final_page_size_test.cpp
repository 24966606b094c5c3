#include "core/paper/final_page_size.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/constraints/predicates/paper_size_lists.h"

namespace {

using enum PdPageSize_e;
using Source_e = PdFinalPageSize::Source_e;
using Sheet_t = std::tuple<PdPageSize_e, std::uint32_t, std::uint32_t, std::string>;

Sheet_t SheetOf(const PdFinalPageSize& size) {
  return {size.pageSize, size.width, size.height, std::string(size.name.View())};
}

TEST(FinalPageSize, GrowsWithTheLayout) {
  using enum PdLayout_e;
  constexpr auto sc_unknownSize = static_cast<PdPageSize_e>(30);
  const struct {
    PdPageSize_e page;
    PdLayout_e layout;
    Sheet_t sheet;
  } cases[] = {
      {kA4, kNone, {kA4, 210'000, 297'000, ""}},
      {kA4, k2in1, {kA3, 297'000, 420'000, ""}},
      {kA5, k2Repeat, {kA4, 210'000, 297'000, ""}},
      {kA3, kBooklet, {kCustom, 420'000, 594'000, ""}},
      {kA5, k4in1Horizontal, {kA3, 297'000, 420'000, ""}},
      {kA4, k4Repeat, {kCustom, 420'000, 594'000, ""}},
      {kA6, k8Repeat, {kA3, 297'000, 420'000, ""}},
      {kCustom, k8Repeat, {kCustom, 300'000, 400'000, ""}},
      {kCustom, PdLayout_e{20}, {kCustom, 100'000, 150'000, "Card"}},
      {sc_unknownSize, k2in1, {sc_unknownSize, 0, 0, ""}},
  };
  for (const auto& [page, layout, sheet] : cases)
    EXPECT_EQ(SheetOf(PdGetFinalPageSize({.pageSize = page,
                                          .customPageSize = {1'000'000, 1'500'000},
                                          .pageSizeName = "Card",
                                          .layout = layout})),
              sheet);
  EXPECT_EQ(SheetOf(PdGetFinalPageSize({.pageSize = kA4, .layout = k2in1},
                                       PdGetPaperSizeAccuracy_e::kFromPoints)),
            Sheet_t(kA3, 297'039, 419'806, ""));
}

TEST(FinalPageSize, IsTheTargetPaperOrTheProfileWhenOneIsChosen) {
  PdCoreData record;
  record.Member<DtPageSize>().Set(kA5);
  record.Member<DtTargetPaperSizeName>().Set("Banner");
  record.Member<DtCustomTargetPaperSizeWidth>().Set(3'000'005);
  record.Member<DtCustomTargetPaperSizeHeight>().Set(12'000'000);
  record.Member<DtMainPaperProfileSize>().SetVal(static_cast<std::uint8_t>(kSRA3));
  record.Member<DtMainPaperProfileHeight>().Set(4'500'000);
  record.Member<DtMainPaperProfileFeedDir>().SetVal(
      static_cast<std::uint8_t>(PdFeedDir_e::kShortEdge));
  const auto on = [&](PdTargetPaperSize_e target) {
    record.Member<DtTargetPaperSize>().Set(target);
    return PdGetFinalPageSize(record);
  };

  EXPECT_EQ(SheetOf(on(PdTargetPaperSize_e::kB4)), Sheet_t(kB4, 257'000, 364'000, "Banner"));
  EXPECT_EQ(SheetOf(on(PdTargetPaperSize_e::kCustom)),
            Sheet_t(kCustom, 300'001, 1'200'000, "Banner"));
  EXPECT_EQ(SheetOf(on(PdTargetPaperSize_e{40})), Sheet_t(kCustom, 0, 0, "Banner"));
  EXPECT_EQ(on(PdTargetPaperSize_e::kB4).source, Source_e::kTargetPaperSize);

  EXPECT_EQ(on(PdTargetPaperSize_e::kPaperProfile).source, Source_e::kPageSize);
  record.Member<DtMainPaperProfileWidth>().Set(3'200'000);
  const PdFinalPageSize byProfile = on(PdTargetPaperSize_e::kPaperProfile);
  EXPECT_EQ(SheetOf(byProfile), Sheet_t(kSRA3, 320'000, 450'000, ""));
  EXPECT_EQ(byProfile.feedDir, PdFeedDir_e::kShortEdge);
  EXPECT_TRUE(byProfile.IsByPaperProfile());
}

TEST(FinalPageSize, TurnsWithLayoutAndNUpAndIsFedBoundEdgeAcross) {
  using PdOrientation_e::kLand;
  using PdOrientation_e::kPort;
  using enum PdBinding_e;
  using PdFeedDir_e::kLongEdge;
  using PdFeedDir_e::kShortEdge;
  const struct {
    PdLayout_e layout;
    PdNUpCount_e nUpCount;
    PdOrientation_e page;
    PdBinding_e binding;
    PdOrientation_e sheet;
    PdFeedDir_e feedDir;
  } cases[] = {
      {PdLayout_e::kNone, PdNUpCount_e::k1, kPort, kLeft, kPort, kLongEdge},
      {PdLayout_e::kNone, PdNUpCount_e::k9, kPort, kTop, kPort, kShortEdge},
      {PdLayout_e::kNone, PdNUpCount_e::k2, kPort, kRight, kLand, kShortEdge},
      {PdLayout_e::kBooklet, PdNUpCount_e::k1, kPort, kTop, kLand, kLongEdge},
      {PdLayout_e::kBooklet, PdNUpCount_e::k6Reverse, kPort, kLeft, kPort, kLongEdge},
      {PdLayout_e::k2in1, PdNUpCount_e::k2, kLand, kLeft, kPort, kLongEdge},
      {PdLayout_e::k4Repeat, PdNUpCount_e::k2, kLand, kLeft, kLand, kShortEdge},
      {PdLayout_e{20}, PdNUpCount_e::k1, kPort, kLeft, kPort, kLongEdge},
      {PdLayout_e::kNone, PdNUpCount_e{13}, kPort, kTop, PdOrientation_e::kNotSet, kLongEdge},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    PdSheetSettings settings{.layout = test.layout,
                             .nUpCount = test.nUpCount,
                             .orientation = test.page,
                             .binding = test.binding};
    EXPECT_EQ(PdGetFinalPageSize(settings).orientation, test.sheet);
    EXPECT_EQ(PdGetFinalPageSize(settings).feedDir, PdFeedDir_e::kAuto);
    settings.staple = PdStaple_e::k2Staples;
    EXPECT_EQ(PdGetFinalPageSize(settings).feedDir, test.feedDir);
  }
}

TEST(FinalPageSize, MindsTheBindingSideOnlyForFinishingAlongAnEdge) {
  const auto relevant = [](const PdSheetSettings& settings) {
    return PdGetFinalPageSize(settings).bindingSideRelevant;
  };
  EXPECT_FALSE(relevant({.staple = PdStaple_e::k1Staple}));
  EXPECT_FALSE(relevant({.fold = PdFold_e::kZFold}));
  EXPECT_TRUE(relevant({.staple = PdStaple_e::k1StapleLeft, .fold = PdFold_e::kZFold}));
  EXPECT_TRUE(relevant({.staple = PdStaple_e::k1StapleLeft, .punch = PdPunch_e::k2Holes}));
  EXPECT_TRUE(relevant({.ringBinding = PdRingBinding_e::kTrue}));
}

TEST(FinalPageSize, OfAnEntryIsItsOwnOrTheBodys) {
  PdCoreData record;
  record.Member<DtPageSize>().Set(kA4);
  record.Member<DtFeedDir>().Set(PdFeedDir_e::kLongEdge);
  PdPerPageEntry_t entry;
  PdFinalPageSize size = PdGetFinalPageSize(record, entry);
  EXPECT_EQ(SheetOf(size), Sheet_t(kA4, 210'000, 297'000, ""));
  EXPECT_EQ(size.feedDir, PdFeedDir_e::kLongEdge);
  EXPECT_EQ(size.source, Source_e::kPerPageSetting);

  entry.value.feedDirection = PdFeedDir_e::kShortEdge;
  EXPECT_EQ(PdGetFinalPageSize(record, entry).feedDir, PdFeedDir_e::kShortEdge);

  const PdPaperProfileData profile{.id = 1, .width = 100'000, .height = 200'000};
  entry.value.SetToPaperProfile(&profile);
  size = PdGetFinalPageSize(record, entry);
  EXPECT_EQ(SheetOf(size), Sheet_t(kCustom, 100'000, 200'000, ""));
  EXPECT_EQ(size.feedDir, PdFeedDir_e::kAuto);
  EXPECT_EQ(size.source, Source_e::kPerPagePaperProfile);
}

TEST(FinalPageSize, CanBeFedAsItsSizeOrItsProfileAllows) {
  using enum PdAllowedFeedDir_e;
  EXPECT_EQ(PdGetAllowedFeedingDirection({.pageSize = kA4}), kAllowAll);
  EXPECT_EQ(PdGetAllowedFeedingDirection({.pageSize = kCustom}), kAllowAll);
  EXPECT_EQ(PdGetAllowedFeedingDirection({.pageSize = kLegal}), kAllowShortEdge | kAllowAuto);
  EXPECT_EQ(PdGetAllowedFeedingDirection({.pageSize = kQVA4Tab1}), kAllowLongEdge | kAllowAuto);
  PdFinalPageSize size{.pageSize = kA3, .source = Source_e::kPaperProfile};
  EXPECT_EQ(PdGetAllowedFeedingDirection(size), kAllowAuto);
  size.feedDir = PdFeedDir_e::kLongEdge;
  EXPECT_EQ(PdGetAllowedFeedingDirection(size), kAllowLongEdge);
}

TEST(FinalPageSize, CanBeFedByTheEdgesThatTheConstraintsAllow) {
  using enum PdAllowedFeedDir_e;
  const auto& list = GetPaperSizeConstraintsList(nullptr, PdPaperSizeConstraint_e::PscFeedDir);
  for (std::uint32_t index = 0; index < gc_dfPageSize.OptionCount(); ++index) {
    SCOPED_TRACE(gc_dfPageSize.Option(index).name);
    const auto allowed = PdGetAllowedFeedingDirection({.pageSize = PdPageSize_e{index}});
    const auto target = PdPageSizeToTargetPaperSize(PdPageSize_e{index});
    EXPECT_NE(allowed.IsSet(kAllowLongEdge), list.notByLongEdge.Contains(target));
    EXPECT_NE(allowed.IsSet(kAllowShortEdge), list.notByShortEdge.Contains(target));
  }
}

}  // namespace
