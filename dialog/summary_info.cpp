#include "dialog/summary_info.h"

#include "core/localization/localization.h"
#include "dialog/summary.h"
#include "utility/mv_text.h"

namespace {

using SummaryDict = com_marov_vrex_qan5517_426_summaryDict;

template <class Dt>
std::string NameOf(PdLanguage_e language) {
  return DoLocalize(language, Dt::sc_definition.localizationId).first;
}

template <class Dt>
void AppendChoice(SummaryDict& summary, const PdCoreData& record, PdLanguage_e language) {
  const auto& option = Dt::sc_definition.Option(record.Member<Dt>().Val());
  summary.appendObject(DoLocalize(language, option.localizationId).first, NameOf<Dt>(language));
}

// The name of a custom paper comes from the settings program and may hold any bytes.
bool CanBeShown(const std::string& text) {
  const auto wide = MvUtf8Converter::DecodeFromUtf8(text);
  return !text.empty() && MvUtf8Converter::EncodeToUtf8(wide) == text;
}

}  // namespace

void com_marov_vrex_qan5517_426_summaryDict::appendObject(std::string value,
                                                          const std::string& key) {
  orderedKeys_.push_back(key);
  storage_[key] = std::move(value);
}

std::optional<std::string_view> com_marov_vrex_qan5517_426_summaryDict::objectForKey(
    std::string_view key) const {
  const auto entry = storage_.find(key);
  if (entry == storage_.end()) return std::nullopt;
  return entry->second;
}

std::unique_ptr<platform::SummaryDictionary> MakeSummaryInfo(const PdCoreData& record,
                                                             const platform::Paper& paper,
                                                             PdLanguage_e language) {
  auto summary = std::make_unique<SummaryDict>();
  if (paper.name) summary->appendObject(*paper.name, NameOf<DtPageSize>(language));
  AppendChoice<DtOrientation>(*summary, record, language);
  AppendChoice<DtInputSlot>(*summary, record, language);

  PdSummary_t pairs;
  PDConvertToSummary(record, pairs, language);
  for (const auto& [name, value] : pairs)
    if (CanBeShown(name) && CanBeShown(value)) summary->appendObject(value, name);
  return summary;
}
