#include "utility/mv_regex.h"

#include <clocale>

namespace {

// In the locale of the print dialog's application, [a-z] may hold accented letters or lack plain
// ones. This changes only the calling thread, and only until the end of the scope.
class PlainLocale {
 public:
  PlainLocale() = default;
  PlainLocale(const PlainLocale&) = delete;
  ~PlainLocale() { freelocale(uselocale(previous_)); }

 private:
  const locale_t previous_ = uselocale(newlocale(LC_ALL_MASK, "C", nullptr));
};

}  // namespace

void MvRegEx::Free::operator()(regex_t* expression) const {
  regfree(expression);
  delete expression;
}

int MvRegEx::Compile(const char* pattern, int flags) {
  const PlainLocale locale;
  auto expression = std::make_unique<regex_t>();
  const int error = regcomp(expression.get(), pattern, flags);
  expression_.reset(error == 0 ? expression.release() : nullptr);
  return error;
}

std::vector<std::string> MvRegEx::Match(const std::string& text, int flags) const {
  if (!expression_) return {};
  const PlainLocale locale;
  std::vector<regmatch_t> ranges(expression_->re_nsub + 1);
  if (regexec(expression_.get(), text.c_str(), ranges.size(), ranges.data(), flags) != 0) return {};
  std::vector<std::string> groups;
  for (const auto [start, end] : ranges)
    groups.push_back(start < 0 ? std::string() : text.substr(start, end - start));
  return groups;
}
