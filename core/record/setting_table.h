// The settings as plain data, for code that treats them alike at run time and need not be
// instantiated for each.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/record/core_data.h"

struct PdSettingInfo {
  const char* name;
  std::uint16_t offset;  // from the start of the record
  std::uint16_t size;
  PdSettingKind_e kind;
};

// Indexed by PdSetting_e.
inline constexpr auto gc_settingTable = [] {
  std::array<PdSettingInfo, gc_settingCount> table{{
#define PD_SETTING(Name) {Dt##Name::sc_name, 0, sizeof(Dt##Name), Dt##Name::sc_kind},
#include "core/record/settings.def"
  }};
  std::uint16_t offset = sizeof(std::uint32_t) + sizeof(PdCoreData::FavoriteSettingsData);
  for (PdSettingInfo& setting : table) {
    setting.offset = offset;
    offset += setting.size;
  }
  return table;
}();

static_assert(gc_settingTable.back().offset + gc_settingTable.back().size == gc_coreDataSize);

constexpr const PdSettingInfo& PdGetSettingInfo(PdSetting_e setting) {
  return gc_settingTable[static_cast<std::size_t>(setting)];
}
