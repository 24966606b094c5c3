// What one constrained change carries through all its setters: the record, the locks, and what the
// caller knows of the printer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/constraints/predicates/printer_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/setting_reference.h"

class PdConstrainedSetExParams {
 public:
  // Each pointer may be null. The list is never cleared: it gathers over successive changes.
  PdConstrainedSetExParams(PdCoreData& changedRecord, PdDataTraitReferences_t* changedTraits,
                           const PdInstallableOptions* options, const ChaDePrinterData* printer);

  // The context of a trial on `copy`. What is locked here is locked there, but only once, and
  // nothing that the trial changes is listed.
  PdConstrainedSetExParams ChangeRelativeCoreData(PdCoreData& copy) const;

  // Locks are counted: a setting has one for the caller who gave it, and one for each run of its
  // rules that is under way.
  void Lock(PdSetting_e setting) { ++locks_[static_cast<std::size_t>(setting)]; }
  void Unlock(PdSetting_e setting) { --locks_[static_cast<std::size_t>(setting)]; }
  unsigned LockCount(PdSetting_e setting) const {
    return locks_[static_cast<std::size_t>(setting)];
  }

  // Stores a value that the caller gave. It stays locked until the change ends.
  template <class Dt>
  void Give(typename Dt::Value_t value) {
    record.Member<Dt>().Set(value);
    Lock(Dt::sc_setting);
    if (changedTraits_) UpdateChangedTraits(record.Member<Dt>(), true);
  }

  // Stores a value without running its rules, and lists the setting if it now differs from what it
  // was before the change.
  template <class Dt>
  void Store(typename Dt::Value_t value) {
    Dt& member = record.Member<Dt>();
    member.Set(value);
    if (changedTraits_) UpdateChangedTraits(member, member != snapshot_->Member<Dt>());
  }

  PdCoreData& record;
  const PdInstallableOptions* const installableOptions;
  const ChaDePrinterData* const printerData;

 private:
  void UpdateChangedTraits(const PdDataTrait& member, bool differs);

  PdDataTraitReferences_t* changedTraits_;
  std::unique_ptr<const PdCoreData> snapshot_;  // taken only for the sake of that list
  std::array<std::uint16_t, gc_settingCount> locks_{};
};
