#include "filter/page_specific_forms.h"

#include <cstddef>
#include <utility>

#include "core/record/list_codecs.h"
#include "filter/page_ranges.h"
#include "utility/mv_number_text.h"

namespace {

constexpr std::size_t sc_maxTextLength = 256;
constexpr std::size_t sc_maxTextCount = 3;

// Fills texts with items: a form's head and some of its pages.
class TextFiller {
 public:
  explicit TextFiller(std::vector<std::string>& texts) : texts_(texts) {}

  void AddForm(std::uint32_t form, const PdPageRanges_t& ranges) {
    const std::string head = MvConvertToString(form) + ":1:";
    if (UsedBy(head) >= sc_maxTextLength) Flush();

    // Pages that do not fit go on in further texts, each with the head again and no more room than
    // the first had.
    const std::size_t room = sc_maxTextLength - UsedBy(head);
    std::string pages;
    for (const auto& range : ranges) {
      const std::string text = PdPageRangeToString(range);
      if (LengthWithSeparator(pages) + text.size() > room) {
        AddItem(head, std::exchange(pages, {}));
        Flush();
      }
      if (!pages.empty()) pages += ',';
      pages += text;
    }
    AddItem(head, pages);
  }

  void Flush() {
    if (!current_.empty()) texts_.push_back(std::exchange(current_, {}));
  }

 private:
  static std::size_t LengthWithSeparator(const std::string& text) {
    return text.empty() ? 0 : text.size() + 1;
  }

  std::size_t UsedBy(const std::string& head) const {
    return LengthWithSeparator(current_) + head.size();
  }

  void AddItem(const std::string& head, const std::string& pages) {
    if (pages.empty()) return;
    if (!current_.empty()) current_ += ' ';
    current_.append(head).append(pages);
  }

  std::vector<std::string>& texts_;
  std::string current_;
};

}  // namespace

bool PdFormatPageSpecificForms(const PdCoreData& record, PdFormList_t& forms,
                               std::vector<std::string>& texts) {
  PdDecodeToList(record.Member<DtPageSpecificForms>().Bytes(), forms);
  TextFiller filler(texts);
  for (const auto& [form, ranges] : forms)
    if (form != gc_noForm && !ranges.empty()) filler.AddForm(form, ranges);
  filler.Flush();
  return texts.size() <= sc_maxTextCount;
}
