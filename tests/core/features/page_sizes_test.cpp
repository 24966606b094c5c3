#include "core/features/page_sizes.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using enum PdPageSize_e;

constexpr auto sc_unknownSize = static_cast<PdPageSize_e>(30);

TEST(PageSizes, KeepTheirNameInEverySettingThatListsThem) {
  for (std::uint32_t index = 0; index < gc_dfPageSize.OptionCount(); ++index) {
    const auto size = static_cast<PdPageSize_e>(index);
    const std::string_view name = gc_dfPageSize.Option(size).name;
    const auto target = PdPageSizeToTargetPaperSize(size);
    EXPECT_EQ(gc_dfTargetPaperSize.Option(target).name, name);
    EXPECT_EQ(PdTargetPaperSizeToPageSize(target), size) << name;
    EXPECT_EQ(gc_dfTrimLineSize.Option(index).name, name);
    EXPECT_EQ(PdTrimLineSizeToPageSize(static_cast<PdTrimLineSize_e>(index)), size) << name;
    EXPECT_EQ(PdIsTabPaper(size), name.starts_with("QV")) << name;
  }
  EXPECT_EQ(PdTabPageSizeToPageSize(PdTab1PageSize_e::kQVA4Tab2), kQVA4Tab2);
  EXPECT_EQ(PdTabPageSizeToPageSize(PdTab2PageSize_e::kQVLetterTab), kQVLetterTab);
  EXPECT_EQ(PdUnTabbifyPageSize(kQVA4Tab2), kA4);
  EXPECT_EQ(PdUnTabbifyPageSize(kQVLetterTab), kLetter);
}

TEST(PageSizes, TreatAnyOtherValueAsTheCustomSize) {
  for (const std::uint32_t target : {0u, 1u, 28u, 255u, ~0u})
    EXPECT_EQ(PdTargetPaperSizeToPageSize(static_cast<PdTargetPaperSize_e>(target)), kCustom);
  EXPECT_EQ(PdTrimLineSizeToPageSize(PdTrimLineSize_e::kCustom), kCustom);
  EXPECT_EQ(PdTabPageSizeToPageSize(static_cast<PdTab1PageSize_e>(3)), kCustom);
  for (const auto size : {kCustom, sc_unknownSize}) {
    EXPECT_EQ(PdPageSizeToTargetPaperSize(size), PdTargetPaperSize_e::kCustom);
    EXPECT_EQ(PdGetPaperSizeExtensions(size, 1000), MvDimension{});
    EXPECT_EQ(PdGetPaperRegion(size), PdPaperRegion_e::kNone);
  }
}

TEST(PageSizes, GiveDimensionsInAnyUnit) {
  EXPECT_EQ(PdGetPaperSizeExtensions(kLetter, 10'000), (MvDimension{2'159'000, 2'794'000}));
  EXPECT_EQ(PdGetPaperSizeExtensions(kB6, 1), (MvDimension{129, 182}));
  EXPECT_EQ(PdGetPaperSizeExtensions(kA4, 1000, PdGetPaperSizeAccuracy_e::kFromPoints),
            (MvDimension{209'903, 297'039}));
  EXPECT_EQ(PdGetMinimumCustomPaperSize(10'000), (MvDimension{900'000, 1'397'000}));
}

// A slip in the table would show as columns that disagree.
TEST(PageSizes, AgreeInMillimetresPointsAndHalves) {
  for (std::uint32_t index = 0; index < gc_dfPageSize.OptionCount(); ++index) {
    SCOPED_TRACE(gc_dfPageSize.Option(index).name);
    const auto& row = *FindPageSizeDataFor(static_cast<PdPageSize_e>(index));
    const auto fromPoints = PdConvertFromPoints(row.points, gc_paperUnitFactor);
    EXPECT_NEAR(fromPoints.width, row.dimension.width, 500);
    EXPECT_NEAR(fromPoints.height, row.dimension.height, 500);
    EXPECT_EQ(fromPoints == row.dimension, row.region == PdPaperRegion_e::kInch);
    if (const auto* sheet = FindPageSizeDataFor(row.nUpPageSize)) {
      EXPECT_EQ(sheet->dimension.width, row.dimension.height);
      EXPECT_NEAR(sheet->dimension.height, 2 * row.dimension.width, 1000);
    }
  }
}

}  // namespace
