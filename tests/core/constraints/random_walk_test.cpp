// What holds after any constrained change. WALK_STEPS sets the length of each walk.
#include "tests/support/engine/random_walk.h"

#include <cstdlib>
#include <cstring>

#include "core/constraints/constrained_set.h"
#include "core/defaults/verification.h"
#include "core/record/setting_table.h"
#include "tests/core/constraints/rule_case.h"

namespace {

std::size_t StepCount() {
  const char* steps = std::getenv("WALK_STEPS");
  return steps ? std::strtoull(steps, nullptr, 10) : 4000;
}

// The name of a setting that is listed without differing, differs without being listed, or changed
// without having a setter.
const char* FindMisreported(const PdCoreData& before, const PdCoreData& after,
                            const PdDataTraitReferences_t& changed) {
  std::array<bool, gc_settingCount> listed{};
  ForEachSetting([&]<class Dt>() {
    listed[static_cast<std::size_t>(Dt::sc_setting)] =
        PdIsTraitInTraits(changed, after.Member<Dt>());
  });
  for (std::size_t i = 0; i < gc_settingCount; ++i) {
    const PdSettingInfo& info = gc_settingTable[i];
    const bool differs =
        std::memcmp(&before.Bytes()[info.offset], &after.Bytes()[info.offset], info.size) != 0;
    if (differs != listed[i] || (differs && !PdHasSetter(static_cast<PdSetting_e>(i))))
      return info.name;
  }
  return nullptr;
}

// Makes the walk's next change once more, in a context whose locks can be seen afterwards.
const char* FindUnbalancedLock(const RandomWalk& walk, const Setter& setter) {
  PdCoreData copy = walk.record;
  PdConstrainedSetExParams context(copy, nullptr, walk.Options(), walk.Printer());
  setter.giveAndRun(Change(context), walk.Values());
  context.Unlock(setter.setting);
  for (const Setter& other : AllSetters())
    if (context.LockCount(other.setting) != 0) return PdGetSettingInfo(other.setting).name;
  return nullptr;
}

// Finishing that the line cannot combine.
const char* FindConflict(PdCoreData& record) {
  PdConstrainedSetExParams context(record, nullptr, nullptr, nullptr);
  const Change job(context);
  const bool book = job.IsAnyOf({PdLayout_e::kBooklet, PdLayout_e::kAdhBinding});
  const bool pierced = job.IsOn<DtStaple>() || job.IsOn<DtPunch>();
  const bool bound = job.IsOn<DtRingBinding>() || job.IsOn<DtPerfectBindMode>();
  const bool folded = !job.IsAnyOf({PdFold_e::kNone, PdFold_e::kZFold});

  if (book && (pierced || job.IsOn<DtRingBinding>() || !job.IsOn<DtDuplex>()))
    return "a book that is stapled, punched, ring-bound or one-sided";
  if (pierced && (bound || folded || job.IsOn<DtCrease>() || job.IsOn<DtSlit>()))
    return "staples or holes in sheets that are bound, folded, creased or slit";
  if (bound && job.IsOn<DtFaceUp>()) return "bound face up";
  if (job.Is(PdStaple_e::k1Staple) && job.Is(PdBinding_e::kTop)) return "a staple in no corner";
  if ((job.IsOn<DtStitch>() || job.IsOn<DtTrim>()) && !job.Is(PdFold_e::kMultiCenterFold))
    return "stitched or trimmed without the saddle's fold";
  if (job.IsOn<DtCutMarks>() + job.IsOn<DtTrimLine>() + job.IsOn<DtSetNumberingMode>() > 1)
    return "two of cut marks, trim line and set numbering";
  return nullptr;
}

void ExpectSoundWalk(RandomWalk::Setup setup) {
  const bool plain = !setup.units && !setup.envelopes && !setup.perPageEntries;
  RandomWalk walk(1, setup);
  for (std::size_t step = 0, steps = StepCount(); step < steps; ++step) {
    const Setter& setter = walk.Draw();
    const PdCoreData before = walk.record;
    const auto story = [&] {
      return "step " + std::to_string(step) + " sets " + PdGetSettingInfo(setter.setting).name +
             " where\n" + DescribeDifferences(RecordWith({}), before) + "and then\n" +
             DescribeDifferences(before, walk.record);
    };
    ASSERT_STREQ(FindUnbalancedLock(walk, setter), nullptr) << story();

    PdDataTraitReferences_t changed;
    walk.Apply(walk.record, &changed);
    ASSERT_STREQ(FindMisreported(before, walk.record, changed), nullptr) << story();
    PdCoreData verified = walk.record;
    ASSERT_TRUE(PdVerifyCoreData(verified)) << story();
    ASSERT_STREQ(plain ? FindConflict(walk.record) : nullptr, nullptr) << story();
  }
}

TEST(RandomWalk, OnAPlainJob) { ExpectSoundWalk({}); }
TEST(RandomWalk, WithUnits) { ExpectSoundWalk({.units = true, .envelopes = true}); }
TEST(RandomWalk, WithProfiles) { ExpectSoundWalk({.profiles = true, .envelopes = true}); }
TEST(RandomWalk, WithPerPageEntries) { ExpectSoundWalk({.envelopes = true, .perPageEntries = 3}); }
TEST(RandomWalk, WithEverything) {
  ExpectSoundWalk({.units = true, .profiles = true, .envelopes = true, .perPageEntries = 3});
}

}  // namespace
