#include "core/constraints/predicates/geometry.h"

#include <gtest/gtest.h>

#include "tests/support/core/choices.h"

namespace {

using enum PdConstraintsMode_e;
using Paper = PdTargetPaperSize_e;

// The page is given in millimetres.
PdCoreData CustomPageWith(MvDimension page, auto... values) {
  return DefaultsWith(PdPageSize_e::kCustom,
                      PdCustomPageSizeWidth_e{page.width * gc_recordUnitFactor},
                      PdCustomPageSizeHeight_e{page.height * gc_recordUnitFactor}, values...);
}

bool AllowsFullBleed(const PdCoreData& record, PdConstraintsMode_e mode = kStandard) {
  return PdIsFullBleedAllowed(record, PdGetFinalPageSize(record), mode);
}

TEST(Geometry, FullBleedNeedsFourteenPointsAroundTheImposedPages) {
  using enum PdPageSize_e;
  EXPECT_FALSE(AllowsFullBleed(DefaultsWith(kA4)));
  EXPECT_TRUE(AllowsFullBleed(DefaultsWith(kA4, PdZoom_e{97})));
  EXPECT_FALSE(AllowsFullBleed(DefaultsWith(kA4, PdZoom_e{98})));
  EXPECT_TRUE(AllowsFullBleed(CustomPageWith({292, 205}, Paper::kA4)));
  EXPECT_FALSE(AllowsFullBleed(CustomPageWith({205, 293}, Paper::kA4)));
  EXPECT_FALSE(AllowsFullBleed(CustomPageWith({206, 292}, Paper::kA4)));
  EXPECT_FALSE(AllowsFullBleed(DefaultsWith(kA4, PdLayout_e::kBooklet, Paper::kA3)));
  EXPECT_TRUE(AllowsFullBleed(DefaultsWith(kA4, PdLayout_e::kBooklet, Paper::kSRA3)));

  EXPECT_TRUE(AllowsFullBleed(DefaultsWith(k9x11)));
  EXPECT_TRUE(AllowsFullBleed(DefaultsWith(kQVA4Tab2)));
  EXPECT_TRUE(AllowsFullBleed(DefaultsWith(kA4, PdImposQuality_e::kHigh)));
  EXPECT_TRUE(AllowsFullBleed(DefaultsWith(kA4), kPdfAnyPageSize));
  EXPECT_FALSE(AllowsFullBleed(DefaultsWith(kA4), kPdfRepeatedTabs));
}

TEST(Geometry, AZoomedBannerDoesNotWrapRoundToFitA4) {
  EXPECT_FALSE(AllowsFullBleed(CustomPageWith({10, 4295}, PdZoom_e{1000}, Paper::kA4)));
}

TEST(Geometry, PostcardFullBleedNeedsASmallPageAndALineThatPassesCards) {
  const auto isAllowed = [](const PdCoreData& record, const PdInstallableOptions* options,
                            PdConstraintsMode_e mode = kStandard) {
    return PdIsPostcardFullBleedAllowed(record, PdGetFinalPageSize(record), options, mode);
  };
  EXPECT_TRUE(isAllowed(CustomPageWith({117, 164}), nullptr));
  EXPECT_FALSE(isAllowed(CustomPageWith({118, 164}), nullptr));
  EXPECT_FALSE(isAllowed(CustomPageWith({117, 165}), nullptr));
  EXPECT_TRUE(isAllowed(DefaultsWith(PdPageSize_e::kA3), nullptr, kPdfAnyPageSize));

  const PdCoreData postcard = DefaultsWith(PdPageSize_e::kPostcard);
  const auto multiPunch = Units(PdMultiHolePunch_e::kMultiPunch);
  const auto zanthe = Units(PdMultiHolePunch_e::kZanthe);
  EXPECT_TRUE(isAllowed(postcard, &multiPunch));
  EXPECT_FALSE(isAllowed(postcard, &zanthe, kPdfAnyPageSize));
  EXPECT_TRUE(isAllowed(CustomPageWith({100, 148}), &zanthe));
  EXPECT_FALSE(isAllowed(CustomPageWith({110, 148}), &zanthe));
}

TEST(Geometry, APageCanBeMovedIfItIsSmallerInEitherDirection) {
  const auto isAllowed = [](MvDimension page, PdConstraintsMode_e mode = kStandard) {
    const PdCoreData record = CustomPageWith(page, Paper::kA4);
    return PdIsPrintPositionAllowed(record, PdGetFinalPageSize(record), mode);
  };
  EXPECT_FALSE(isAllowed({210, 297}));
  EXPECT_TRUE(isAllowed({209, 400}));
  EXPECT_TRUE(isAllowed({300, 296}));
  EXPECT_TRUE(isAllowed({210, 297}, kPdfAnyPageSize));
}

}  // namespace
