// A queue's printer description (PPD) and a job's options, as libcups reads them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct cups_option_s;
struct ppd_file_s;

namespace platform {

// The options argument of a filter. A name without a value reads as "true".
class JobOptions {
 public:
  explicit JobOptions(const char* text);
  explicit JobOptions(const std::string& text) : JobOptions(text.c_str()) {}
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;
  ~JobOptions();

  bool IsEmpty() const { return count_ == 0; }

  // The value of the option with this name, in either case.
  std::optional<std::string_view> Find(const std::string& name) const;

  // The value of the first option, in name order, that has `text` anywhere in its name.
  std::optional<std::string_view> FindContaining(std::string_view text) const;

 private:
  friend class PpdFile;

  cups_option_s* options_ = nullptr;
  int count_;
};

// Copies share one description and its marks. The texts that it hands out last as long as it does.
class PpdFile {
 public:
  // Nothing when the file cannot be read or is no PPD.
  static std::optional<PpdFile> Open(const std::string& path);

  // A description that its owner lends, and keeps open for as long as the result is in use.
  static PpdFile Borrow(ppd_file_s& record);

  // The record of libcups, for lending.
  ppd_file_s& Record() const { return *record_; }

  // Empty when the description does not say.
  std::string_view Manufacturer() const;
  std::string_view LanguageVersion() const;

  // Marking passes over what the description lacks and ignores conflicts.
  void MarkDefaults();
  void MarkOption(std::string_view keyword, std::string_view choice);
  void MarkOptions(const JobOptions& options);
  bool IsMarked(std::string_view keyword, std::string_view choice) const;

  // The code that selects a choice; nothing when the description lacks the option or the choice.
  std::optional<std::string_view> FindCode(std::string_view keyword, std::string_view choice) const;

 private:
  explicit PpdFile(std::shared_ptr<ppd_file_s> record) : record_(std::move(record)) {}

  std::shared_ptr<ppd_file_s> record_;
};

}  // namespace platform
