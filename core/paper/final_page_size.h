// The sheet that the printer really prints on, once target paper size, paper profile and layout
// have had their say, and the edges by which it can be fed.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/features/page_sizes.h"
#include "core/paper/media.h"
#include "core/paper/regional_defaults.h"
#include "core/record/core_data.h"
#include "core/record/list_values.h"
#include "utility/mv_flag_set.h"
#include "utility/mv_numeric.h"

struct PdFinalPageSize {
  enum class Source_e : std::uint8_t {
    kNone,
    kPageSize,
    kTargetPaperSize,
    kPaperProfile,
    kPerPageSetting,
    kPerPagePaperProfile,
  };

  PdPageSize_e pageSize = PdGetDefaultPageSize();
  std::uint32_t width = 0;  // in 1/1000 mm
  std::uint32_t height = 0;
  PdPaperName_t name{};
  PdFeedDir_e feedDir = PdFeedDir_e::kAuto;
  PdOrientation_e orientation = PdOrientation_e::kPort;  // kNotSet when it cannot be told
  PdBinding_e binding = PdBinding_e::kLeft;
  bool bindingSideRelevant = false;
  Source_e source = Source_e::kNone;

  // The dimensions count for a custom size only.
  bool IsEqual(PdPageSize_e otherSize, std::uint32_t otherWidth, std::uint32_t otherHeight) const {
    return pageSize == otherSize &&
           (pageSize != PdPageSize_e::kCustom || (width == otherWidth && height == otherHeight));
  }
  bool IsByPaperProfile() const {
    return source == Source_e::kPaperProfile || source == Source_e::kPerPagePaperProfile;
  }
  bool IsByPerPageSetting() const {
    return source == Source_e::kPerPageSetting || source == Source_e::kPerPagePaperProfile;
  }
};

// The settings that a final page size follows from; lengths in 1/10000 mm. To ask about a cover,
// give its profile and the target paper size kPaperProfile.
struct PdSheetSettings {
  PdPageSize_e pageSize = PdPageSize_e::kCustom;
  MvDimension customPageSize{};
  std::string_view pageSizeName{};
  PdFeedDir_e feedDir = PdFeedDir_e::kAuto;
  PdTargetPaperSize_e targetPaperSize = PdTargetPaperSize_e::kAuto;
  MvDimension customTargetPaperSize{};
  std::string_view targetPaperSizeName{};
  PdPaperProfileSheet profile{};
  PdLayout_e layout = PdLayout_e::kNone;
  PdNUpCount_e nUpCount = PdNUpCount_e::k1;
  PdOrientation_e orientation = PdOrientation_e::kPort;
  PdBinding_e binding = PdBinding_e::kLeft;
  PdStaple_e staple = PdStaple_e::kNone;
  PdPunch_e punch = PdPunch_e::kNone;
  PdFold_e fold = PdFold_e::kNone;
  PdRingBinding_e ringBinding = PdRingBinding_e::kFalse;
};

// Those of the body. The names are views into the record.
PdSheetSettings PdGetSheetSettings(const PdCoreData& record);

PdFinalPageSize PdGetFinalPageSize(
    const PdSheetSettings& settings,
    PdGetPaperSizeAccuracy_e accuracy = PdGetPaperSizeAccuracy_e::kExact);
PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record);
PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record, const PdPerPageEntry_t& entry);
PdFinalPageSize PdGetFinalPageSize(const PdFinalPageSize& body, const PdPerPageEntry_t& entry);

// The orientation of the sheet, given that of the pages on it.
PdOrientation_e PdGetFinalOrientation(PdLayout_e layout, PdNUpCount_e nUpCount,
                                      PdOrientation_e orientation);

// Whether so many pages fit only with the sheet turned against them: 2, 6 and 8.
bool PdDoesNUpTurnSheet(PdNUpCount_e nUpCount);

// Whether the finishing works along a whole edge, which ties the feed direction to the binding
// side.
bool PdIsBindingSideRelevant(PdStaple_e staple, PdPunch_e punch, PdFold_e fold,
                             PdRingBinding_e ringBinding);

enum class PdAllowedFeedDir_e : std::uint32_t {
  kAllowAuto = 1,  // the printer chooses
  kAllowShortEdge = 2,
  kAllowLongEdge = 4,
  kAllowAll = kAllowAuto | kAllowShortEdge | kAllowLongEdge,
};

constexpr PdAllowedFeedDir_e operator|(PdAllowedFeedDir_e a, PdAllowedFeedDir_e b) {
  return static_cast<PdAllowedFeedDir_e>(static_cast<std::uint32_t>(a) |
                                         static_cast<std::uint32_t>(b));
}

using PdAllowedFeedDirs_t = MvFlagSet<PdAllowedFeedDir_e>;

PdAllowedFeedDirs_t PdGetAllowedFeedingDirection(const PdFinalPageSize& size);
