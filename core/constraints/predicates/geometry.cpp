#include "core/constraints/predicates/geometry.h"

#include <algorithm>
#include <cstdint>

#include "core/constraints/predicates/installed_units.h"
#include "core/constraints/predicates/paper_size_constraints.h"

namespace {

constexpr std::uint64_t sc_bleedInDecipoints = 140;
constexpr std::uint64_t sc_fullZoom = 100;
constexpr MvDimension sc_largestPostcardPage{117'000, 164'000};

// From 1/1000 mm to tenths of a point.
std::uint64_t ToDecipoints(std::uint64_t length) {
  constexpr double sc_decipointsPerInch = 720;
  constexpr double sc_unitsPerInch = 25'400;
  return MvRound<std::uint64_t>(static_cast<double>(length) * sc_decipointsPerInch /
                                sc_unitsPerInch);
}

MvDimension GetCustomPageSize(const PdCoreData& record) {
  return {record.Member<DtCustomPageSizeWidth>().Val(),
          record.Member<DtCustomPageSizeHeight>().Val()};
}

// In 1/1000 mm.
MvDimension GetDocumentSize(const PdCoreData& record) {
  const MvDimension builtIn =
      PdGetPaperSizeExtensions(record.Member<DtPageSize>().Enum(), gc_paperUnitFactor);
  if (!builtIn.IsZero()) return builtIn;
  return MvConvertFactor(GetCustomPageSize(record), gc_recordUnitFactor, gc_paperUnitFactor);
}

bool IsCustomPostcard(const PdFinalPageSize& size) {
  return size.pageSize == PdPageSize_e::kCustom &&
         IsSizeWithinBounds(gc_postcardBounds, {size.width, size.height}, size.feedDir);
}

bool AreCardsRuledOut(const PdInstallableOptions* options) {
  return options && IsConstrainedToInstallableOptions(PdTargetPaperSize_e::kA6, *options) &&
         IsConstrainedToInstallableOptions(PdTargetPaperSize_e::kPostcard, *options);
}

}  // namespace

bool PdIsFullBleedAllowed(const PdCoreData& record, const PdFinalPageSize& finalSize,
                          PdConstraintsMode_e mode) {
  if (mode == PdConstraintsMode_e::kPdfAnyPageSize || PdIsTabPaper(finalSize.pageSize) ||
      finalSize.pageSize == PdPageSize_e::k9x11 ||
      record.Member<DtImposQuality>() == PdImposQuality_e::kHigh)
    return true;

  const PdFinalPageSize imposed =
      PdGetFinalPageSize({.pageSize = record.Member<DtPageSize>().Enum(),
                          .customPageSize = GetCustomPageSize(record),
                          .layout = record.Member<DtLayout>().Enum()},
                         PdGetPaperSizeAccuracy_e::kFromPoints);
  // A long banner times the zoom does not fit in 32 bits.
  const std::uint64_t zoom = record.Member<DtZoom>().Val();
  const auto fits = [zoom](std::uint32_t side, std::uint32_t paperSide) {
    return ToDecipoints(side * zoom / sc_fullZoom) + sc_bleedInDecipoints <=
           ToDecipoints(paperSide);
  };
  const auto [shortSide, longSide] = std::minmax(imposed.width, imposed.height);
  return fits(shortSide, finalSize.width) && fits(longSide, finalSize.height);
}

bool PdIsPostcardFullBleedAllowed(const PdCoreData& record, const PdFinalPageSize& finalSize,
                                  const PdInstallableOptions* options, PdConstraintsMode_e mode) {
  if (AreCardsRuledOut(options) && !IsCustomPostcard(finalSize)) return false;
  if (mode == PdConstraintsMode_e::kPdfAnyPageSize) return true;
  const MvDimension page = GetDocumentSize(record);
  return page.width <= sc_largestPostcardPage.width && page.height <= sc_largestPostcardPage.height;
}

bool PdIsPrintPositionAllowed(const PdCoreData& record, const PdFinalPageSize& finalSize,
                              PdConstraintsMode_e mode) {
  if (mode == PdConstraintsMode_e::kPdfAnyPageSize) return true;
  const MvDimension page = GetDocumentSize(record);
  return page.width < finalSize.width || page.height < finalSize.height;
}
