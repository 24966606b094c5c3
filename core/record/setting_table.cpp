#include "core/record/setting_table.h"

#include <algorithm>

std::optional<PdSetting_e> PdFindSetting(const PdCoreData& record, const PdDataTrait& member) {
  // An address before the record wraps round to an offset far beyond it.
  const std::uintptr_t offset =
      reinterpret_cast<std::uintptr_t>(&member) - reinterpret_cast<std::uintptr_t>(&record);
  const auto found = std::ranges::lower_bound(gc_settingTable, offset, {}, &PdSettingInfo::offset);
  if (found == gc_settingTable.end() || found->offset != offset) return std::nullopt;
  return static_cast<PdSetting_e>(found - gc_settingTable.begin());
}

const PdDataTrait& PdGetMember(const PdCoreData& record, PdSetting_e setting) {
  // The empty base of a setting lies at the setting's first byte.
  return reinterpret_cast<const PdDataTrait&>(record.Bytes()[PdGetSettingInfo(setting).offset]);
}
