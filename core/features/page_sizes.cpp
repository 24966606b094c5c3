#include "core/features/page_sizes.h"

#include <cstddef>
#include <iterator>

namespace {

using enum PdPageSize_e;
using enum PdPaperRegion_e;
using PdFeedDir_e::kLongEdge;
using PdFeedDir_e::kShortEdge;

constexpr PdFeedDir_e sc_eitherEdge = PdFeedDir_e::kAuto;

constexpr PDLPageSize2Size sc_pageSize2SizeMap[] = {
    {kA3, kMetric, {297'000, 420'000}, {842, 1191}, kShortEdge, kCustom},
    {kA4, kMetric, {210'000, 297'000}, {595, 842}, sc_eitherEdge, kA3},
    {kA5, kMetric, {148'000, 210'000}, {420, 595}, sc_eitherEdge, kA4},
    {kA6, kMetric, {105'000, 148'000}, {297, 420}, kShortEdge, kA5},
    {kB4, kMetric, {257'000, 364'000}, {729, 1032}, kShortEdge, kCustom},
    {kB5, kMetric, {182'000, 257'000}, {516, 729}, sc_eitherEdge, kB4},
    {kB6, kMetric, {128'500, 182'000}, {363, 516}, kShortEdge, kB5},
    {kISOB4, kMetric, {250'000, 353'000}, {709, 1001}, kShortEdge, kCustom},
    {kISOB5, kMetric, {176'000, 250'000}, {499, 709}, sc_eitherEdge, kISOB4},
    {kISOB6, kMetric, {125'000, 176'000}, {354, 499}, kShortEdge, kISOB5},
    {kPostcard, kNone, {100'000, 148'000}, {284, 419}, kShortEdge, kCustom},
    {kSRA3, kMetric, {320'000, 450'000}, {907, 1276}, kShortEdge, kCustom},
    {kSRA4, kMetric, {225'000, 320'000}, {638, 907}, sc_eitherEdge, kSRA3},
    {kTabloid, kInch, {279'400, 431'800}, {792, 1224}, kShortEdge, kCustom},
    {kTabloidExtra, kInch, {304'800, 457'200}, {864, 1296}, kShortEdge, kCustom},
    {k13x19, kInch, {330'200, 482'600}, {936, 1368}, kShortEdge, kCustom},
    {k9x11, kInch, {228'600, 279'400}, {648, 792}, kLongEdge, kCustom},
    {kLegal, kInch, {215'900, 355'600}, {612, 1008}, kShortEdge, kCustom},
    {k8x13, kInch, {203'200, 330'200}, {576, 936}, kShortEdge, kCustom},
    {kLetter, kInch, {215'900, 279'400}, {612, 792}, sc_eitherEdge, kTabloid},
    {kStatement, kInch, {139'700, 215'900}, {396, 612}, sc_eitherEdge, kLetter},
    {k8K, kNone, {270'000, 390'000}, {765, 1106}, kShortEdge, kCustom},
    {k16K, kNone, {195'000, 270'000}, {553, 765}, sc_eitherEdge, k8K},
    {kQVA4Tab1, kMetric, {222'700, 297'000}, {631, 842}, kLongEdge, kCustom},
    {kQVA4Tab2, kMetric, {225'000, 297'000}, {638, 842}, kLongEdge, kCustom},
    {kQVLetterTab, kInch, {228'600, 279'400}, {648, 792}, kLongEdge, kCustom},
};

constexpr bool IsIndexedByPageSize() {
  std::size_t index = 0;
  for (const auto& row : sc_pageSize2SizeMap)
    if (row.pageSize != static_cast<PdPageSize_e>(index++)) return false;
  return static_cast<PdPageSize_e>(index) == kCustom;
}
static_assert(IsIndexedByPageSize());

}  // namespace

const PDLPageSize2Size* FindPageSizeDataFor(PdPageSize_e pageSize) {
  const auto index = static_cast<std::size_t>(pageSize);
  return index < std::size(sc_pageSize2SizeMap) ? &sc_pageSize2SizeMap[index] : nullptr;
}

MvDimension PdGetPaperSizeExtensions(PdPageSize_e pageSize, std::uint32_t unitFactor,
                                     PdGetPaperSizeAccuracy_e accuracy) {
  const auto* row = FindPageSizeDataFor(pageSize);
  if (!row) return {};
  return accuracy == PdGetPaperSizeAccuracy_e::kFromPoints
             ? PdConvertFromPoints(row->points, unitFactor)
             : MvConvertFactor(row->dimension, gc_paperUnitFactor, unitFactor);
}

MvDimension PdConvertFromPoints(MvDimension points, std::uint32_t unitFactor) {
  constexpr double sc_millimetresPerInch = 25.4;
  constexpr double sc_pointsPerInch = 72;
  const double unitsPerInch = unitFactor * sc_millimetresPerInch;
  return {MvRound<std::uint32_t>(points.width * unitsPerInch / sc_pointsPerInch),
          MvRound<std::uint32_t>(points.height * unitsPerInch / sc_pointsPerInch)};
}

PdPaperRegion_e PdGetPaperRegion(PdPageSize_e pageSize) {
  const auto* row = FindPageSizeDataFor(pageSize);
  return row ? row->region : kNone;
}
