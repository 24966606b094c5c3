#include "tests/support/engine/random_walk.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/constraints/constrained_set.h"
#include "core/defaults/defaults.h"
#include "core/paper/media.h"
#include "core/record/list_codecs.h"
#include "core/record/setting_table.h"

namespace {

constexpr std::size_t sc_stepsPerPrinter = 200;
constexpr std::uint16_t sc_profileCount = 4;

template <class Choice>
Choice DrawOption(Dice& dice, const PdEnumFeature& definition) {
  return static_cast<Choice>(dice.Below(definition.OptionCount()));
}

template <PdChoiceSetting Dt>
typename Dt::Value_t DrawOption(Dice& dice) {
  return DrawOption<typename Dt::Value_t>(dice, Dt::sc_definition);
}

// A definition without options to choose from numbers what the printer holds, such as its forms.
template <PdChoiceSetting Dt>
void DrawValue(Dice& dice, Dt& member) {
  if (Dt::sc_definition.OptionCount() > 1)
    member.Set(DrawOption<Dt>(dice));
  else if (dice.OneIn(2))
    member = PdGetCoreDefaults().Member<Dt>();
  else
    member.SetVal(static_cast<typename Dt::CoreData_t>(dice.Below(3)));
}

template <PdNumberSetting Dt>
void DrawValue(Dice& dice, Dt& member) {
  const auto& definition = Dt::sc_definition;
  const std::int64_t span = std::int64_t{definition.maximum} - definition.minimum + 1;
  const std::int64_t value =
      dice.OneIn(3) ? definition.defaultValue : definition.minimum + std::int64_t{dice.Below(span)};
  member.Set(static_cast<typename Dt::Value_t>(value));
}

template <PdTextSetting Dt>
void DrawValue(Dice& dice, Dt& member) {
  member.Set(dice.OneIn(2) ? "7" : "");
  if constexpr (PdCodedTextSetting<Dt>) {
    const PdEnumFeature& definition = Dt::sc_definition;
    if (dice.OneIn(2))
      member.Set(
          definition.Option(dice.Below(definition.OptionCount())).codes.GetFirstAvailablePdlCode());
  }
}

template <PdBlockSetting Dt, class List>
void Encode(const List& list, Dt& member) {
  std::array<std::uint8_t, Dt::sc_size> block;
  if (std::size_t whole = 0; !PdEncodeFromList(list, block, &whole))
    PdEncodeFromList(List(list.begin(), list.begin() + whole), block);
  member.Set(block.data());
}

void DrawValue(Dice& dice, DtPageSpecificForms& member) {
  Encode(PdFormList_t(dice.Below(2), {.value = 1, .ranges = {{1, 2}}}), member);
}

PdMediaData DrawMedia(Dice& dice) {
  return {DrawOption<DtMediaTypeAuto>(dice), DrawOption<DtMediaWeightAuto>(dice),
          DrawOption<DtMediaColorAuto>(dice), "", DrawOption<DtMediaPrepunchedAuto>(dice)};
}

// One in four describes the media alone.
PdPaperProfileData DrawProfile(Dice& dice, std::uint16_t id) {
  const PdPageSize_e size = dice.OneIn(4) ? PdPageSize_e::kCustom : DrawOption<DtPageSize>(dice);
  const MvDimension dimension = PdGetPaperSizeExtensions(size, gc_paperUnitFactor);
  return {
      id, size, dimension.width, dimension.height, DrawOption<DtFeedDir>(dice), DrawMedia(dice)};
}

PdTrayData DrawEntry(Dice& dice) {
  PdTrayData entry;
  entry.printType = DrawOption<PdPPSPrintType_e>(dice, gc_dfPPSPrintType);
  entry.inputSlot = DrawOption<PdPPSInputSlot_e>(dice, gc_dfPPSInputSlot);
  entry.multiInsertionCount = static_cast<std::uint16_t>(1 + dice.Below(3));
  if (dice.OneIn(2)) entry.punch = DrawOption<PdPPSPunch_e>(dice, gc_dfPPSPunch);
  if (dice.OneIn(2)) entry.staple = DrawOption<PdPPSStaple_e>(dice, gc_dfPPSStaple);
  if (dice.OneIn(4)) entry.finishStapling = PdPPSFinishStapling_e{1};
  if (dice.OneIn(2)) entry.feedDirection = DrawOption<DtFeedDir>(dice);
  if (dice.OneIn(3)) {
    entry.pageSize = DrawOption<DtPageSize>(dice);
    entry.pageSizeCode = gc_dfPageSize.Option(entry.pageSize).codes.GetFirstAvailablePdlCode();
    const MvDimension size = PdGetPaperSizeExtensions(entry.pageSize, gc_paperUnitFactor);
    entry.width = size.width;
    entry.height = size.height;
  } else if (dice.OneIn(6)) {
    const PdPaperProfileData profile = DrawProfile(dice, 1 + dice.Below(sc_profileCount));
    entry.SetToPaperProfile(&profile);
  }
  return entry;
}

void DrawEntries(Dice& dice, std::size_t count, DtPageSpecificTrays& member) {
  PdPerPageList_t list;
  for (std::uint16_t page = 1; list.size() < count; page += 2)
    list.push_back({DrawEntry(dice), {{page, static_cast<std::uint16_t>(page + dice.Below(2))}}});
  Encode(list, member);
}

void DrawValue(Dice& dice, DtPageSpecificTrays& member) {
  DrawEntries(dice, dice.Below(4), member);
}

void SelectMainProfile(const PdPaperProfileData& profile, PdCoreData& record) {
  const auto store = [&]<class Dt>(Dt& member, auto value) {
    member.SetVal(static_cast<typename Dt::CoreData_t>(value));
  };
  const MvDimension size = MvConvertFactor(MvDimension{profile.width, profile.height},
                                           gc_paperUnitFactor, gc_recordUnitFactor);
  store(record.Member<DtMainPaperProfileIndex>(), profile.id);
  store(record.Member<DtMainPaperProfileFeedDir>(), profile.feedDirection);
  store(record.Member<DtMainPaperProfileMediaType>(), profile.mediaData.mediaType);
  store(record.Member<DtMainPaperProfileMediaWeight>(), profile.mediaData.mediaWeight);
  store(record.Member<DtMainPaperProfileSize>(), profile.pageSize);
  store(record.Member<DtMainPaperProfileWidth>(), size.width);
  store(record.Member<DtMainPaperProfileHeight>(), size.height);
}

template <class Dt>
typename Dt::Value_t ValueIn(const PdCoreData& values) {
  return static_cast<typename Dt::Value_t>(values.Member<Dt>().Val());
}

template <class Dt>
constexpr Setter MakeSetter() {
  return {
      Dt::sc_setting,
      [](Dice& dice, PdCoreData& values) { DrawValue(dice, values.Member<Dt>()); },
      [](PdCoreData& record, const PdCoreData& values, PdDataTraitReferences_t* changedTraits,
         const PdInstallableOptions* options, const ChaDePrinterData* printer) {
        PdConstrainedSet<Dt>(record, ValueIn<Dt>(values), changedTraits, options,
                             PdConstrainedSetFlags_e::kDefault, printer);
      },
      [](Change change, const PdCoreData& values) {
        change.Context().Give<Dt>(ValueIn<Dt>(values));
        change.Set<Dt>(ValueIn<Dt>(values));
      },
  };
}

constexpr Setter sc_setters[] = {
#define PD_RULES(Name) MakeSetter<Dt##Name>(),
#define PD_OWN_SETTER(Name) MakeSetter<Dt##Name>(),
#define PD_NO_RULES(Name) MakeSetter<Dt##Name>(),
#include "core/constraints/setters.def"
};

}  // namespace

std::span<const Setter> AllSetters() { return sc_setters; }

const Setter& FindSetter(PdSetting_e setting) {
  const auto found = std::ranges::find(sc_setters, setting, &Setter::setting);
  if (found == std::end(sc_setters)) std::abort();
  return *found;
}

PdInstallableOptions DrawUnits(Dice& dice) {
  PdInstallableOptions units;
  const auto draw = [&]<class Dt>(Dt& unit) {
    unit.Set(DrawOption<typename Dt::Value_t>(dice, Dt::sc_definition));
  };
#define PD_UNIT(Name) draw(units.Member<Dt##Name>());
#include "core/record/installable_options.def"
  return units;
}

void DrawPerPageEntries(Dice& dice, std::size_t count, PdCoreData& record) {
  DrawEntries(dice, count, record.Member<DtPageSpecificTrays>());
}

RandomWalk::RandomWalk(std::uint64_t seed, Setup setup)
    : dice_(seed),
      setup_(setup),
      pageSizes_{{.pageSize = PdPageSize_e::kCustom,
                  .height = 220'000,
                  .width = 110'000,
                  .name = PdPaperName_t("Long envelope")}},
      colorProfiles_{{.kind = PdColorProfileData::Kind_e::kConfiguration, .index = 3}} {}

const Setter& RandomWalk::Draw() {
  if (steps_++ % sc_stepsPerPrinter == 0) Restart();
  do {
    setter_ = &sc_setters[dice_.Below(std::size(sc_setters))];
    setter_->draw(dice_, values_);
  } while (!IsWanted());
  return *setter_;
}

void RandomWalk::Restart() {
  record = PdGetCoreDefaults();
  units_ = DrawUnits(dice_);
  DrawPerPageEntries(dice_, setup_.perPageEntries, record);
  if (!setup_.profiles) return;

  paperProfiles_.profiles.clear();
  for (std::uint16_t id = 1; id <= sc_profileCount; ++id)
    paperProfiles_.profiles.push_back(DrawProfile(dice_, id));
  if (dice_.OneIn(2)) SelectMainProfile(paperProfiles_.profiles.front(), record);
  printer_ = {&pageSizes_, &paperProfiles_, &colorProfiles_,
              static_cast<PdConstraintsMode_e>(dice_.Below(3))};
}

bool RandomWalk::IsWanted() const {
  const PdSettingInfo& info = PdGetSettingInfo(setter_->setting);
  const std::string_view name = info.name;
  if (name == DtPageSpecificTrays::sc_name) return setup_.perPageEntries != 0;
  if (name.find("PaperProfile") != name.npos) return setup_.profiles;
  if (name.starts_with("MediaType") && !setup_.envelopes)
    return values_.Bytes()[info.offset] != static_cast<int>(PdMediaTypeAuto_e::kEnvelope);

  // A custom size without a width or a height is no valid job.
  if (name.starts_with("Custom") && info.kind == PdSettingKind_e::kNumber)
    return std::ranges::any_of(values_.Bytes().subspan(info.offset, info.size),
                               [](std::uint8_t byte) { return byte != 0; });
  return true;
}
