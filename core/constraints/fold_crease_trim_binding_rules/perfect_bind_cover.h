// Where the cover of a perfect binding can come from.
#pragma once

#include <array>

#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// These trays lie behind the engine, so nothing can be printed on their paper.
inline constexpr std::array gc_blankCoverTrays{
    PdPerfectBindTray_e::kPITray1, PdPerfectBindTray_e::kPITray2, PdPerfectBindTray_e::kPBTray};

// Of the engine's trays that are installed and hold a suitable paper, the preferred one or else the
// first. If there is none: the binder's own tray for a blank cover, otherwise kNotSet.
PdPerfectBindTray_e PdGetBestNormalPerfectBindTray(const PdCoreData& record,
                                                   const PdInstallableOptions* options,
                                                   PdPerfectBindTray_e preferred, bool creased);
