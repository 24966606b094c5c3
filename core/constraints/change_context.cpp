#include "core/constraints/change_context.h"

PdConstrainedSetExParams::PdConstrainedSetExParams(PdCoreData& changedRecord,
                                                   PdDataTraitReferences_t* changedTraits,
                                                   const PdInstallableOptions* options,
                                                   const ChaDePrinterData* printer)
    : record(changedRecord),
      installableOptions(options),
      printerData(printer),
      changedTraits_(changedTraits),
      snapshot_(changedTraits ? std::make_unique<PdCoreData>(changedRecord) : nullptr) {}

PdConstrainedSetExParams PdConstrainedSetExParams::ChangeRelativeCoreData(PdCoreData& copy) const {
  PdConstrainedSetExParams trial(copy, nullptr, installableOptions, printerData);
  for (std::size_t i = 0; i < locks_.size(); ++i) trial.locks_[i] = locks_[i] != 0;
  return trial;
}

void PdConstrainedSetExParams::UpdateChangedTraits(const PdDataTrait& member, bool differs) {
  if (differs)
    changedTraits_->emplace_back(member);
  else
    changedTraits_->remove(member);
}
