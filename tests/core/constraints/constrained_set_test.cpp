#include "core/constraints/constrained_set.h"

#include "core/constraints/trials.h"
#include "tests/core/constraints/rule_case.h"

namespace {

TEST(ConstrainedSet, ListsWhatDiffersAndForgetsWhatIsBackAsItWas) {
  PdCoreData record = RecordWith({PdSeparation_e::kTrue});
  PdDataTraitReferences_t changed;
  PdConstrainedSet<DtDuplex>(record, PdDuplex_e::kTrue, &changed);
  EXPECT_TRUE(PdIsTraitInTraits(changed, record.Member<DtDuplex>()));
  EXPECT_TRUE(PdIsTraitInTraits(changed, record.Member<DtSeparation>()));
  EXPECT_FALSE(PdIsTraitInTraits(changed, record.Member<DtLayout>()));

  // Each change compares with the record as that change found it.
  PdConstrainedSet<DtDuplex>(record, PdDuplex_e::kTrue, &changed);
  EXPECT_FALSE(PdIsTraitInTraits(changed, record.Member<DtDuplex>()));
  EXPECT_TRUE(PdIsTraitInTraits(changed, record.Member<DtSeparation>()));
}

TEST(ConstrainedSet, StoresAndLocksAWholePackBeforeAnyRuleRuns) {
  PdCoreData record = RecordWith({PdScaleToFit_e::kFalse});
  PdConstrainedSet(
      record, PdMultiVals<DtScaleToFit, DtFullBleed>(PdScaleToFit_e::kTrue, PdFullBleed_e::kTrue));
  EXPECT_EQ(DescribeDifferences(RecordWith({PdScaleToFit_e::kTrue, PdFullBleed_e::kTrue}), record),
            "");
}

TEST(ConstrainedSet, PassesOverATrayThatThePrinterLacks) {
  PdCoreData record = RecordWith({});
  PdDataTraitReferences_t changed;
  const PdInstallableOptions nothing;
  PdConstrainedSet<DtInputSlot>(record, PdInputSlot_e::kTray4, &changed, &nothing);
  EXPECT_EQ(DescribeDifferences(RecordWith({}), record), "");
  EXPECT_TRUE(changed.empty());
}

TEST(Trial, InheritsEachLockOnceAndLeavesTheChangeAlone) {
  PdCoreData record = RecordWith({PdSeparation_e::kTrue});
  PdDataTraitReferences_t changed;
  PdConstrainedSetExParams context(record, &changed, nullptr, nullptr);
  EXPECT_EQ(Try(Change(context), PdDuplex_e::kTrue)->Member<DtSeparation>(),
            PdSeparation_e::kFalse);

  context.Lock(PdSetting_e::kSeparation);
  context.Lock(PdSetting_e::kSeparation);
  EXPECT_EQ(Try(Change(context), PdDuplex_e::kTrue)->Member<DtSeparation>(), PdSeparation_e::kTrue);
  EXPECT_EQ(context.ChangeRelativeCoreData(record).LockCount(PdSetting_e::kSeparation), 1u);
  EXPECT_EQ(DescribeDifferences(RecordWith({PdSeparation_e::kTrue}), record), "");
  EXPECT_TRUE(changed.empty());
}

TEST(Trial, JudgesRecordsByMeaningAndNotByBytes) {
  const auto equivalent = [](const PdCoreData& a, const PdCoreData& b) {
    return IsBindingOrFeedDirOrIsEqual(a, b, nullptr, PdPaperSizeConstraint_e::PscDuplex);
  };
  const PdCoreData corner = RecordWith({PdStaple_e::k1StapleLeft, PdBinding_e::kTop});
  const PdCoreData left = RecordWith({PdStaple_e::k1Staple, PdFeedDir_e::kShortEdge});
  EXPECT_TRUE(equivalent(corner, left));
  EXPECT_TRUE(equivalent(left, corner));
  EXPECT_FALSE(equivalent(corner, RecordWith({PdStaple_e::k1Staple, PdBinding_e::kRight})));
  EXPECT_FALSE(equivalent(corner, RecordWith({PdStaple_e::k1Staple, PdBinding_e::kTop})));
  EXPECT_FALSE(equivalent(RecordWith({}), RecordWith({PdCoreDataLoadedFromPdUi_e::kTrue})));

  const PdCoreData tabs = RecordWith({PdPageSize_e::kQVA4Tab1});
  EXPECT_FALSE(equivalent(tabs, tabs)) << "tab paper cannot be printed on both sides";
}

}  // namespace
