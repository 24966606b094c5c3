#include "dialog/record_storage.h"

#include <algorithm>

#include "core/defaults/defaults.h"
#include "core/defaults/verification.h"
#include "core/ppd/ppd_conversion.h"
#include "core/record/record_pieces.h"

namespace {

constexpr std::string_view sc_pageSizeKey = gc_dfPageSize.codes.ppdCode;
constexpr std::string_view sc_inputSlotKey = gc_dfInputSlot.codes.ppdCode;
constexpr std::string_view sc_automaticSlotKey = "AP_D_InputSlot";
constexpr std::string_view sc_paperFeedKey = "com.apple.print.PrintSettings.PMPrimaryPaperFeed";
constexpr std::string_view sc_obsoleteVersionKey = "MAROV_PRIVATECOREDATA_VERSION";

void StoreChoice(std::string_view keyword, std::string_view choice,
                 platform::PrintSettings& settings, platform::PpdFile& ppd) {
  ppd.MarkOption(keyword, choice);
  settings.SetValue(keyword, choice);
}

// The automatic slot has no PPD choice; the print dialog has a key of its own for it.
void updateInputSlotFrom(const PdCoreData& record, platform::PrintSettings& settings,
                         platform::PpdFile& ppd) {
  if (const char* tray = gc_dfInputSlot.Option(record.Member<DtInputSlot>().Val()).codes.ppdCode) {
    settings.RemoveValue(sc_automaticSlotKey);
    StoreChoice(sc_inputSlotKey, tray, settings, ppd);
  } else {
    settings.RemoveValue(sc_paperFeedKey);
    settings.RemoveValue(sc_inputSlotKey);
    StoreChoice(sc_automaticSlotKey, "", settings, ppd);
  }
}

}  // namespace

PdCoreData LoadRecord(const platform::PrintSettings& settings) {
  auto record = PdJoinRecord([&](const std::string& key) -> std::optional<std::string> {
    const auto value = settings.GetValue(key);
    if (!value) return std::nullopt;
    const auto* text = std::get_if<std::string>(&*value);
    return text ? *text : std::string();
  });
  if (!record) return PdGetCoreDefaults();
  PdVerifyCoreData(*record);
  return *record;
}

bool StoreRecord(const PdCoreData& record, platform::PrintSettings& settings,
                 platform::PpdFile& ppd) {
  settings.RemoveValue(sc_obsoleteVersionKey);
  for (std::size_t number = 1; settings.GetValue(PdRecordPieceKey(number)); ++number)
    settings.RemoveValue(PdRecordPieceKey(number));

  bool whole = true;
  std::size_t number = 0;
  for (const std::string& piece : PdSplitRecord(record))
    whole &= settings.SetValue(PdRecordPieceKey(++number), piece);

  updateInputSlotFrom(record, settings, ppd);
  return whole;
}

void StorePpdChoices(const PdCoreData& record, platform::PrintSettings& settings,
                     platform::PpdFile& ppd) {
  PdPpdPairs_t pairs;
  PdConvertToPpdCode(record, pairs);

  // Some values have no PPD choice. What an earlier save stored must not then speak for the job.
  for (const std::string& keyword : KnownPpdKeywords()) {
    const bool hasChoice =
        std::ranges::any_of(pairs, [&](const auto& pair) { return pair.first == keyword; });
    if (!hasChoice && keyword != sc_pageSizeKey && keyword != sc_inputSlotKey)
      settings.RemoveValue(keyword);
  }

  ppd.MarkDefaults();
  for (const auto& [keyword, choice] : pairs) StoreChoice(keyword, choice, settings, ppd);
  updateInputSlotFrom(record, settings, ppd);
}

std::vector<std::string> KnownPpdKeywords() {
  std::vector<PdPpdOption> options;
  PdGetAllKnownPpdOptions(options);
  std::vector<std::string> keywords;
  keywords.reserve(options.size());
  for (PdPpdOption& option : options) keywords.push_back(std::move(option.keyword));
  return keywords;
}
