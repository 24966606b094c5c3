#include "dialog/summary.h"

#include <concepts>
#include <cstdint>

#include "core/localization/localization.h"
#include "utility/mv_number_text.h"
#include "utility/mv_numeric.h"

namespace {

struct LocalizeContext {
  PdSummary_t& summary;
  const PdCoreData& coreData;
  PdLanguage_e language;
  PdMeasuringUnit_e unit;
};

// How the extents of a custom size are shown.
struct LengthUnit {
  double micrometres;
  std::uint8_t decimals;
  unsigned long localizationId;
};

constexpr LengthUnit sc_centimetre{.micrometres = 10'000, .decimals = 1, .localizationId = 969};
constexpr LengthUnit sc_inch{.micrometres = 25'400, .decimals = 2, .localizationId = 739};
constexpr std::uint32_t sc_micrometresPerMillimetre = 1000;

// The print dialog has these from the application, and heads the summary with them.
template <class Dt>
concept ShownByCaller = std::same_as<Dt, DtPageSize> || std::same_as<Dt, DtInputSlot>;

// A tick box's options have no names, so it is left out here whichever way it is set.
void Append(unsigned long nameId, std::string value, const LocalizeContext& context) {
  std::string name = DoLocalize(context.language, nameId).first;
  if (!name.empty() && !value.empty())
    context.summary.emplace_back(std::move(name), std::move(value));
}

void SummarizeChoice(std::uint32_t index, const PdEnumFeature& definition,
                     const LocalizeContext& context) {
  if (index >= definition.OptionCount()) index = definition.defaultOption;
  Append(definition.localizationId, GetLocalizedOption(context.language, definition, index).first,
         context);
}

template <class Dt>
std::string ExtentText(const PdCoreData& coreData, const LengthUnit& unit) {
  const auto micrometres = MvConvertFactor(coreData.Member<Dt>().Val(), Dt::sc_definition.scale,
                                           sc_micrometresPerMillimetre);
  return MvConvertToString(micrometres / unit.micrometres, unit.decimals);
}

// "Card (9.0x5.5 cm)"
std::string CustomTargetSizeText(const LocalizeContext& context) {
  const auto& unit = context.unit == PdMeasuringUnit_e::kMetric ? sc_centimetre : sc_inch;
  return std::string(context.coreData.Member<DtTargetPaperSizeName>().View()) + " (" +
         ExtentText<DtCustomTargetPaperSizeWidth>(context.coreData, unit) + "x" +
         ExtentText<DtCustomTargetPaperSizeHeight>(context.coreData, unit) + " " +
         DoLocalize(context.language, unit.localizationId).first + ")";
}

template <PdChoiceSetting Dt>
void ConvertToSummaryFeature(const Dt& member, const LocalizeContext& context) {
  SummarizeChoice(member.Val(), Dt::sc_definition, context);
}

void ConvertToSummaryFeature(const DtTargetPaperSize& size, const LocalizeContext& context) {
  if (size == PdTargetPaperSize_e::kCustom)
    Append(gc_dfTargetPaperSize.localizationId, CustomTargetSizeText(context), context);
  else
    SummarizeChoice(size.Val(), gc_dfTargetPaperSize, context);
}

template <PdNumberSetting Dt>
void ConvertToSummaryRange(const Dt& member, const LocalizeContext& context) {
  const auto& definition = Dt::sc_definition;
  const auto divisor = MvMax<decltype(definition.scale)>(1, definition.scale);
  Append(definition.localizationId, MvConvertToString(member.Val() / divisor), context);
}

}  // namespace

void PDConvertToSummary(const PdCoreData& coreData, PdSummary_t& summary, PdLanguage_e language,
                        PdMeasuringUnit_e unit) {
  const LocalizeContext context{summary, coreData, language, unit};
  summary.clear();

  // Texts are never shown: some of them are passwords.
  ForEachSetting([&]<class Dt>() {
    if constexpr (Dt::sc_definition.codes.ppdCode != nullptr && !ShownByCaller<Dt>) {
      if constexpr (PdChoiceSetting<Dt>) ConvertToSummaryFeature(coreData.Member<Dt>(), context);
      if constexpr (PdNumberSetting<Dt>) ConvertToSummaryRange(coreData.Member<Dt>(), context);
    }
  });
}
