#include "filter/page_ranges.h"

#include <algorithm>
#include <utility>

#include "utility/mv_number_text.h"

bool PdPageRangeLess(const PdPageRange& a, const PdPageRange& b) {
  const auto [aFirst, aLast] = a.Normalized();
  const auto [bFirst, bLast] = b.Normalized();
  return std::pair(aFirst, aLast) < std::pair(bFirst, bLast);
}

void PdNormalizeRanges(PdPageRanges_t& ranges) {
  if (ranges.empty()) return;
  for (auto& range : ranges) range.Normalize();
  std::sort(ranges.begin(), ranges.end(), PdPageRangeLess);

  auto current = ranges.begin();
  for (auto next = current + 1; next != ranges.end(); ++next) {
    if (next->firstPage <= current->lastPage + 1)
      current->lastPage = std::max(current->lastPage, next->lastPage);
    else
      *++current = *next;
  }
  ranges.erase(current + 1, ranges.end());
}

void PdShiftPageRanges(PdPageRanges_t& ranges, std::uint16_t offset) {
  for (auto& range : ranges) range.MoveDown(offset);
}

void PdAdvancePageRanges(PdPageRanges_t& ranges, std::uint16_t offset) {
  for (auto& range : ranges) range.MoveUp(offset);
}

bool PdPageRangeListsOverlap(const PdPageRanges_t& a, const PdPageRanges_t& b) {
  return std::find_first_of(a.begin(), a.end(), b.begin(), b.end(),
                            [](const auto& x, const auto& y) { return x.Overlaps(y); }) != a.end();
}

bool PdPageRangeListsEqual(const PdPageRanges_t& a, const PdPageRanges_t& b) { return a == b; }

bool PdComparePageRangeLists(PdPageRanges_t a, PdPageRanges_t b, bool normalize) {
  if (normalize) {
    PdNormalizeRanges(a);
    PdNormalizeRanges(b);
  }
  return PdPageRangeListsEqual(a, b);
}

std::string PdPageRangeToString(const PdPageRange& range, std::string_view separator) {
  if (!range.IsValid()) return {};
  const auto [firstPage, lastPage] = range.Normalized();
  std::string text = MvConvertToString(firstPage);
  if (lastPage != firstPage) text.append(separator).append(MvConvertToString(lastPage));
  return text;
}

std::string PdPageRangeListToString(const PdPageRanges_t& ranges, std::string_view rangeSeparator,
                                    std::string_view listSeparator) {
  std::string text;
  for (const auto& range : ranges) {
    if (!range.IsValid()) continue;
    if (!text.empty()) text += listSeparator;
    text += PdPageRangeToString(range, rangeSeparator);
  }
  return text;
}
