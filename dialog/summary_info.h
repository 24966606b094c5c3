// The panel's share of the print dialog's summary view.
#pragma once

#include <functional>
#include <map>

#include "core/localization/language.h"
#include "core/record/core_data.h"
#include "platform/print_dialog_host.h"

class com_marov_vrex_qan5517_426_summaryDict final : public platform::SummaryDictionary {
 public:
  // A key that is appended again is listed again, and has its last value in both places.
  void appendObject(std::string value, const std::string& key);

  std::size_t count() const override { return storage_.size(); }
  std::optional<std::string_view> objectForKey(std::string_view key) const override;
  std::span<const std::string> keyEnumerator() const override { return orderedKeys_; }

 private:
  std::vector<std::string> orderedKeys_;
  std::map<std::string, std::string, std::less<>> storage_;
};

// The paper as the print dialog names it, the orientation and the input slot, then the summary of
// the other settings.
std::unique_ptr<platform::SummaryDictionary> MakeSummaryInfo(const PdCoreData& record,
                                                             const platform::Paper& paper,
                                                             PdLanguage_e language);
