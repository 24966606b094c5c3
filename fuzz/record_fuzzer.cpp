// Any record, through all that the driver does with one. The input is a Plan, then the record's
// edits.

#include <algorithm>
#include <array>
#include <bit>

#include "core/constraints/platform_data.h"
#include "core/defaults/verification.h"
#include "core/ppd/ppd_conversion.h"
#include "dialog/summary.h"
#include "filter/comments/settings_comments.h"
#include "filter/page_specific_trays.h"
#include "filter/pjl/relay_entries.h"
#include "fuzz/fuzzer.h"
#include "fuzz/pjl_check.h"
#include "fuzz/record_edits.h"
#include "tests/support/engine/random_walk.h"

namespace {

// A seed of 0 leaves its step out.
struct Plan {
  struct Step {
    std::uint8_t setter;
    std::uint8_t seed;
  };

  std::uint8_t unitsSeed;
  std::uint8_t dialogSeed;
  std::uint8_t language;
  std::array<Step, 4> changes;
};

Plan TakePlan(std::string_view& input) {
  std::array<char, sizeof(Plan)> bytes{};
  std::ranges::copy(TakeBytes(input, bytes.size()), bytes.begin());
  return std::bit_cast<Plan>(bytes);
}

PdPlatformData DrawDialogValues(Dice& dice) {
  PdPlatformData data;
  data.pageSize.SetVal(dice.Below(gc_dfPageSize.OptionCount()));
  if (dice.OneIn(4)) data.pageSize.Set(PdPageSize_e::kCustom);
  data.customPageSizeWidth.Set(dice.Below(gc_dfCustomPageSizeWidth.maximum));
  data.customPageSizeHeight.Set(dice.Below(gc_dfCustomPageSizeHeight.maximum));
  data.orientation.SetVal(dice.Below(gc_dfOrientation.OptionCount()));
  data.inputSlot.SetVal(dice.Below(gc_dfInputSlot.OptionCount()));
  return data;
}

void MakeChanges(const Plan& plan, PdCoreData& record, PdDataTraitReferences_t& changed) {
  Dice unitsDice(plan.unitsSeed);
  const PdInstallableOptions units = DrawUnits(unitsDice);
  const PdInstallableOptions* options = plan.unitsSeed ? &units : nullptr;

  PdCoreData values;
  for (const auto [index, seed] : plan.changes) {
    if (seed == 0) continue;
    const Setter& setter = AllSetters()[index % AllSetters().size()];
    Dice dice(seed);
    setter.draw(dice, values);
    setter.constrainedSet(record, values, &changed, options, nullptr);
  }

  if (plan.dialogSeed == 0) return;
  Dice dice(plan.dialogSeed);
  const PdPlatformData data = DrawDialogValues(dice);
  const auto handling = dice.OneIn(2) ? ModificationHandling_e::kKeepInputSlot
                                      : ModificationHandling_e::kTakeInputSlot;
  PlatformData2CoreData(&record, &data, options, handling, &changed);
}

void Summarize(const PdCoreData& record, std::uint8_t language) {
  PdSummary_t summary;
  PDConvertToSummary(record, summary,
                     static_cast<PdLanguage_e>(language % gc_dfLanguage.OptionCount()),
                     static_cast<PdMeasuringUnit_e>(language % 2));
}

void Convert(const PdCoreData& record, const PdDataTraitReferences_t& changed) {
  CheckPjlHeader(record);
  PdPpdPairs_t pairs;
  PdConvertToPpdCode(record, pairs);
  PdConvertToPpdCode(record, pairs, &changed);
  PdGetPageSpecificTrays(record, PdPerPageUse_e::kPjl);
  PdGetPageSpecificTrays(record, PdPerPageUse_e::kPostScript);
  std::vector<PdCertFlexContent> relayEntries;
  PdDecodeRelayServerSettings(record.Member<DtRelayServerSettings>().Bytes(), relayEntries);
}

}  // namespace

void Fuzz(std::string_view input) {
  const Plan plan = TakePlan(input);
  PdCoreData record = MakeEditedRecord(input);
  Summarize(record, plan.language);  // The summary alone takes a record that is not verified.

  PdVerifyCoreData(record);
  PdCoreData again = record;
  Require(PdVerifyCoreData(again) && std::ranges::equal(again.Bytes(), record.Bytes()),
          "a verified record needs no repair");

  PdDataTraitReferences_t changed;
  MakeChanges(plan, record, changed);
  Convert(record, changed);
  Summarize(record, plan.language);

  // Encoding the comments takes longer than all the rest, and is the same work for any record.
  if (plan.language == 0) PdGetJobSettingsComments(record);
}
