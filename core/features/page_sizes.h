// The built-in page sizes: their dimensions, and their numbers in the settings that name a size.
// Every lookup takes any value; one that is no built-in size is treated as the custom size.
#pragma once

#include <cstdint>

#include "core/features/features.h"
#include "utility/mv_numeric.h"

// Unit factors, that is units per millimetre: of the size table, final page sizes and per-page
// entries, and of the lengths in the record.
inline constexpr std::uint32_t gc_paperUnitFactor = 1000;
inline constexpr std::uint32_t gc_recordUnitFactor = gc_dfCustomPageSizeWidth.scale;

enum class PdPaperRegion_e : std::uint8_t { kNone, kInch, kMetric };

// A built-in size is known in millimetres and in whole points, and the two differ slightly: an
// application draws its page to the points.
enum class PdGetPaperSizeAccuracy_e : std::uint8_t { kExact, kFromPoints };

struct PDLPageSize2Size {
  PdPageSize_e pageSize;
  PdPaperRegion_e region;
  MvDimension dimension;     // portrait, in 1/1000 mm
  MvDimension points;        // portrait
  PdFeedDir_e onlyFeedDir;   // kAuto when the engine takes the sheet either way
  PdPageSize_e nUpPageSize;  // the sheet for two such pages side by side, or kCustom
};

// Null for the custom size.
const PDLPageSize2Size* FindPageSizeDataFor(PdPageSize_e pageSize);

// Portrait, in `unitFactor` units per millimetre; 0 x 0 for the custom size.
MvDimension PdGetPaperSizeExtensions(
    PdPageSize_e pageSize, std::uint32_t unitFactor,
    PdGetPaperSizeAccuracy_e accuracy = PdGetPaperSizeAccuracy_e::kExact);

MvDimension PdConvertFromPoints(MvDimension points, std::uint32_t unitFactor);

constexpr std::uint32_t PdPointsToMicrometres(double points) {
  return MvRound<std::uint32_t>(points * 25'400.0 / 72);
}

PdPaperRegion_e PdGetPaperRegion(PdPageSize_e pageSize);

// 90 mm x 139.7 mm.
constexpr MvDimension PdGetMinimumCustomPaperSize(std::uint32_t unitFactor) {
  return MvConvertFactor(MvDimension{90'000, 139'700}, gc_paperUnitFactor, unitFactor);
}

// The settings that name a size list a run of the page sizes in the same order. This gives the page
// size of `choice` in a run that begins with `firstChoice` for `firstSize`.
template <class Choice>
constexpr PdPageSize_e PdPageSizeInRun(Choice choice, Choice firstChoice, PdPageSize_e firstSize) {
  const auto index = static_cast<std::int64_t>(firstSize) + static_cast<std::int64_t>(choice) -
                     static_cast<std::int64_t>(firstChoice);
  return choice >= firstChoice && index < static_cast<std::int64_t>(PdPageSize_e::kCustom)
             ? static_cast<PdPageSize_e>(index)
             : PdPageSize_e::kCustom;
}

constexpr PdPageSize_e PdTargetPaperSizeToPageSize(PdTargetPaperSize_e target) {
  return PdPageSizeInRun(target, PdTargetPaperSize_e::kA3, PdPageSize_e::kA3);
}

constexpr PdPageSize_e PdTrimLineSizeToPageSize(PdTrimLineSize_e size) {
  return PdPageSizeInRun(size, PdTrimLineSize_e::kA3, PdPageSize_e::kA3);
}

constexpr PdPageSize_e PdTabPageSizeToPageSize(PdTab1PageSize_e size) {
  return PdPageSizeInRun(size, PdTab1PageSize_e::kQVA4Tab1, PdPageSize_e::kQVA4Tab1);
}

constexpr PdPageSize_e PdTabPageSizeToPageSize(PdTab2PageSize_e size) {
  return PdPageSizeInRun(size, PdTab2PageSize_e::kQVA4Tab1, PdPageSize_e::kQVA4Tab1);
}

constexpr PdTargetPaperSize_e PdPageSizeToTargetPaperSize(PdPageSize_e pageSize) {
  if (pageSize >= PdPageSize_e::kCustom) return PdTargetPaperSize_e::kCustom;
  return static_cast<PdTargetPaperSize_e>(static_cast<int>(PdTargetPaperSize_e::kA3) +
                                          static_cast<int>(pageSize));
}

// The plain paper that a tab paper is cut from; any other size as it is.
constexpr PdPageSize_e PdUnTabbifyPageSize(PdPageSize_e pageSize) {
  using enum PdPageSize_e;
  if (pageSize == kQVA4Tab1 || pageSize == kQVA4Tab2) return kA4;
  return pageSize == kQVLetterTab ? kLetter : pageSize;
}

constexpr bool PdIsTabPaper(PdPageSize_e pageSize) {
  return PdUnTabbifyPageSize(pageSize) != pageSize;
}

// This printer feeds no tab paper by its short edge.
constexpr bool PdIsSefTabPaper(PdPageSize_e) { return false; }

// A paper profile may describe the media alone and leave the size to the job.
constexpr bool PdIsPageSizeInPaperProfileRequired() { return false; }

inline constexpr std::uint16_t gc_noPaperProfile = 0;

// Whether a profile is selected and carries no size.
constexpr bool PdIsPaperProfileWithoutPageSize(std::uint16_t profileId, PdPageSize_e pageSize,
                                               std::uint32_t width, std::uint32_t height) {
  return profileId != gc_noPaperProfile && pageSize == PdPageSize_e::kCustom && width == 0 &&
         height == 0;
}
