// The paper that a tray, one of the record's paper profiles or a per-page entry feeds.
#pragma once

#include <cstdint>

#include "core/features/trays.h"
#include "core/record/core_data.h"
#include "core/record/list_values.h"

// The paper profiles that a record holds a copy of: that of the body, and those of the covers.
enum class PaperProfileType_e {
  kMain,
  kPerfectBind,
  kPIFrontCover,
  kFrontCover,
  kBackCover,
  kPIBackCover,
};

enum class GetCurrentMediaDataMode_e { kProfileOrTray, kTrayOnly };

// What the record holds of a paper profile apart from its media.
struct PdPaperProfileSheet {
  std::uint16_t id = gc_noPaperProfile;
  PdPageSize_e pageSize = PdPageSize_e::kCustom;
  MvDimension dimension{};  // in 1/10000 mm
  PdFeedDir_e feedDir = PdFeedDir_e::kNotSet;
};

// The perfect binder's tray and values that name no tray give the media of the automatic tray.
PdMediaData PdGetMediaData(PdUniversalTray_e tray, const PdCoreData& record);

// Nothing is set when the profile is not selected. A profile has no weight unit.
PdMediaData PdGetPaperProfileMediaData(const PdCoreData& record, PaperProfileType_e type);

// The values as they are stored, whether or not the profile is selected.
PdPaperProfileSheet PdGetPaperProfileSheet(const PdCoreData& record, PaperProfileType_e type);

bool PdIsPaperProfileWithoutPageSize(PaperProfileType_e type, const PdCoreData& record);

// The media of the body, or of one per-page entry: a selected paper profile wins over the tray.
PdMediaData PdGetCurrentMediaData(
    const PdCoreData& record,
    GetCurrentMediaDataMode_e mode = GetCurrentMediaDataMode_e::kProfileOrTray);
PdMediaData PdGetCurrentMediaData(
    const PdCoreData& record, const PdPerPageEntry_t& entry,
    GetCurrentMediaDataMode_e mode = GetCurrentMediaDataMode_e::kProfileOrTray);
