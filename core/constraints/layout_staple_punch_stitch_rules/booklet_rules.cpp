// The rules of the settings that refine a booklet. One that the layout has no use for brings the
// booklet with it.
#include "core/constraints/rules.h"

namespace {

using enum PdLayout_e;

constexpr std::int32_t sc_maximumCreepPerSheet = 5 * gc_dfCreep.scale;
constexpr std::int32_t sc_maximumCreepOfAllSheets = 50 * gc_dfCreep.scale;

std::int32_t GetMaximumCreep(Change change) {
  if (change.Is(PdCreepInputUnit_e::kPerSheet)) return sc_maximumCreepPerSheet;
  return change.Is(PdCreepInputUnit_e::kAllSheets) ? sc_maximumCreepOfAllSheets : 0;
}

bool IsCreepTooLarge(Change change) { return change.Get<DtCreep>() > GetMaximumCreep(change); }

template <class Dt>
Guarded WhileNotZero(Change change) {
  return change.While([](Change now) { return now.Get<Dt>() != 0; });
}

void RequirePlainBooklet(const Guarded& rule) {
  rule.Ensure(kBooklet);
  rule.SwitchOff<DtNUpCount>();
}

}  // namespace

template <>
void ApplyRules<DtImposQuality>(Change change) {
  const Guarded precise = change.WhileOn<DtImposQuality>();
  precise.Replace({kNone, k4in1Horizontal, k4in1Vertical, k2Repeat, k4Repeat, k8Repeat}, kBooklet);
  change.While(PdImposQuality_e::kNormal, k2in1).Force<DtGutter>(0);
  precise.SwitchOff<DtNUpCount>();
  CheckFullBleed(change);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtGutter>(Change change) {
  const Guarded parted = WhileNotZero<DtGutter>(change);
  parted.Replace(kNone, kBooklet);
  if (change.Is(PdImposQuality_e::kNormal)) parted.Replace(k2in1, kBooklet);
  parted.Replace({k4in1Horizontal, k4in1Vertical, k4Repeat, k8Repeat}, kBooklet);
  parted.Force(PdNUpCount_e::k1);
}

template <>
void ApplyRules<DtCreepInputUnit>(Change change) {
  RequirePlainBooklet(change.While(PdCreepInputUnit_e::kAllSheets));
  if (IsCreepTooLarge(change)) change.Set<DtCreep>(GetMaximumCreep(change));
}

template <>
void ApplyRules<DtCreep>(Change change) {
  const Guarded creeping = WhileNotZero<DtCreep>(change);
  creeping.Ensure(kBooklet);
  creeping.Force(PdNUpCount_e::k1);

  // More than one sheet can creep is taken to be meant for all of them.
  if (IsCreepTooLarge(change)) change.Set(PdCreepInputUnit_e::kAllSheets);
}

template <>
void ApplyRules<DtBookletBlankInsertion>(Change change) {
  const Guarded padded = change.WhileOn<DtBookletBlankInsertion>();
  RequirePlainBooklet(padded);
  padded.SwitchOff<DtMixedSize, DtBookletSplitting>();
}

template <>
void ApplyRules<DtBookletSplitting>(Change change) {
  const Guarded split = change.WhileOn<DtBookletSplitting>();
  RequirePlainBooklet(split);
  split.SwitchOff<DtMixedSize, DtBookletBlankInsertion>();
  change.While(PdBookletSplitting_e::kFalse).Force<DtBookletSplittingPages>(1);
  split.Replace(PdOutputMethod_e::kSaveInUBAndP, PdOutputMethod_e::kPrint);
}

template <>
void ApplyRules<DtBookletSplittingPages>(Change change) {
  if (change.Get<DtBookletSplittingPages>() != 1) change.Ensure(PdBookletSplitting_e::kTrue);
}
