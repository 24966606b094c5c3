#include "fuzz/record_edits.h"

#include <algorithm>
#include <array>

#include "core/defaults/defaults.h"
#include "core/record/list_codecs.h"
#include "core/record/setting_table.h"
#include "fuzz/fuzzer.h"
#include "tests/support/engine/random_walk.h"

namespace {

// An edit is a byte that selects its kind, and the bytes that its function takes.
using Edit_t = void (*)(std::string_view& input, PdCoreData& record);

// Longer lists would slow the fuzzer down, so only RepeatLastEntry makes them.
constexpr std::size_t sc_maxDrawnEntries = 4;

std::span<std::uint8_t> BytesOf(PdSetting_e setting, PdCoreData& record) {
  const PdSettingInfo& info = PdGetSettingInfo(setting);
  return {reinterpret_cast<std::uint8_t*>(&record) + info.offset, info.size};
}

std::span<std::uint8_t> TakeSetting(std::string_view& input, PdCoreData& record) {
  return BytesOf(static_cast<PdSetting_e>(Take<std::uint16_t>(input) % gc_settingCount), record);
}

// A position near the head, a length, and that many bytes.
void Overwrite(std::span<std::uint8_t> bytes, std::string_view& input) {
  bytes = bytes.subspan(Take(input) % bytes.size());
  const std::size_t length = std::min<std::size_t>(Take(input), bytes.size());
  std::ranges::copy(TakeBytes(input, length), bytes.begin());
}

// No rule runs, so the value may conflict with any other.
void StoreValidValue(std::string_view& input, PdCoreData& record) {
  const Setter& setter = AllSetters()[Take(input) % AllSetters().size()];
  Dice dice(Take(input));
  setter.draw(dice, record);
}

void StoreLastByte(std::string_view& input, PdCoreData& record) {
  const auto bytes = TakeSetting(input, record);
  bytes.back() = Take(input);
}

void FillSetting(std::string_view& input, PdCoreData& record) {
  const auto bytes = TakeSetting(input, record);
  std::ranges::fill(bytes.first(bytes.size() - 1), Take(input));
}

void OverwriteSetting(std::string_view& input, PdCoreData& record) {
  Overwrite(TakeSetting(input, record), input);
}

template <PdBlockSetting Dt>
void OverwriteBlock(std::string_view& input, PdCoreData& record) {
  Overwrite(BytesOf(Dt::sc_setting, record), input);
}

void StoreEntries(std::string_view& input, PdCoreData& record) {
  Dice dice(Take<std::uint16_t>(input));
  DrawPerPageEntries(dice, 1 + dice.Below(sc_maxDrawnEntries), record);
}

// A list that outgrows its block is left cut short.
template <PdBlockSetting Dt, class List>
void RepeatLastEntry(std::string_view& input, PdCoreData& record) {
  const auto block = BytesOf(Dt::sc_setting, record);
  const std::size_t count = Take(input);
  List list;
  PdDecodeToList(block, list);
  if (list.empty()) return;
  list.resize(list.size() + count, list.back());
  PdEncodeFromList(list, block);
}

constexpr std::array<Edit_t, 10> sc_edits = {
    StoreValidValue,
    StoreLastByte,
    FillSetting,
    OverwriteSetting,
    OverwriteBlock<DtPageSpecificTrays>,
    OverwriteBlock<DtPageSpecificForms>,
    OverwriteBlock<DtRelayServerSettings>,
    StoreEntries,
    RepeatLastEntry<DtPageSpecificTrays, PdPerPageList_t>,
    RepeatLastEntry<DtPageSpecificForms, PdFormList_t>,
};

}  // namespace

PdCoreData MakeEditedRecord(std::string_view edits) {
  PdCoreData record = PdGetCoreDefaults();
  while (!edits.empty()) {
    // Most bytes select the first kind, since it takes many values together to reach a rule.
    const std::size_t kind = Take(edits) % (2 * sc_edits.size());
    sc_edits[kind < sc_edits.size() ? kind : 0](edits, record);
  }
  return record;
}
