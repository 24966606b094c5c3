#include "platform/ppd_file.h"

#include <cups/cups.h>
#include <cups/ppd.h>

#include <span>

// libcups has deprecated its PPD calls, but offers filters nothing in their place.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace platform {
namespace {

std::string_view TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

JobOptions::JobOptions(const char* text) : count_(cupsParseOptions(text, 0, &options_)) {}

JobOptions::~JobOptions() { cupsFreeOptions(count_, options_); }

std::optional<std::string_view> JobOptions::Find(const std::string& name) const {
  if (const char* value = cupsGetOption(name.c_str(), count_, options_)) return value;
  return std::nullopt;
}

std::optional<std::string_view> JobOptions::FindContaining(std::string_view text) const {
  for (const cups_option_t& option : std::span(options_, count_))
    if (std::string_view(option.name).find(text) != std::string_view::npos) return option.value;
  return std::nullopt;
}

std::optional<PpdFile> PpdFile::Open(const std::string& path) {
  ppd_file_t* record = ppdOpenFile(path.c_str());
  if (!record) return std::nullopt;
  return PpdFile({record, ppdClose});
}

PpdFile PpdFile::Borrow(ppd_file_s& record) {
  return PpdFile({&record, [](ppd_file_s*) {}});
}

std::string_view PpdFile::Manufacturer() const { return TextOrEmpty(record_->manufacturer); }

std::string_view PpdFile::LanguageVersion() const { return TextOrEmpty(record_->lang_version); }

void PpdFile::MarkDefaults() { ppdMarkDefaults(record_.get()); }

void PpdFile::MarkOption(std::string_view keyword, std::string_view choice) {
  ppdMarkOption(record_.get(), std::string(keyword).c_str(), std::string(choice).c_str());
}

void PpdFile::MarkOptions(const JobOptions& options) {
  cupsMarkOptions(record_.get(), options.count_, options.options_);
}

bool PpdFile::IsMarked(std::string_view keyword, std::string_view choice) const {
  return ppdIsMarked(record_.get(), std::string(keyword).c_str(), std::string(choice).c_str());
}

std::optional<std::string_view> PpdFile::FindCode(std::string_view keyword,
                                                  std::string_view choice) const {
  ppd_option_t* option = ppdFindOption(record_.get(), std::string(keyword).c_str());
  const ppd_choice_t* found = ppdFindChoice(option, std::string(choice).c_str());
  if (!found) return std::nullopt;
  return TextOrEmpty(found->code);
}

}  // namespace platform
