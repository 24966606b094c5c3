#include "core/paper/page_size_search.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/features/page_sizes.h"
#include "core/localization/language.h"
#include "core/localization/localization.h"
#include "utility/mv_numeric.h"

namespace {

// 1/1000 mm in points.
constexpr double sc_tolerance = 0.0028346456692913387;

bool IsNamed(PdPageSize_e pageSize, std::wstring_view name, PdLanguage_e language) {
  return pageSize < PdPageSize_e::kCustom &&
         name == LocalizeFeature(language, gc_dfPageSize.Option(pageSize).localizationId);
}

}  // namespace

PdPageSize_e PdFindPageSizeForPaperExtensions(double width, double height,
                                              const wchar_t* paperName) {
  // The table holds whole points, so all sizes within the tolerance fit equally well.
  std::vector<PdPageSize_e> candidates;
  for (std::uint32_t index = 0; const auto* row = FindPageSizeDataFor(PdPageSize_e{index}); ++index)
    if (MvIsNearlyEqual<double>(width, row->points.width, sc_tolerance) &&
        MvIsNearlyEqual<double>(height, row->points.height, sc_tolerance))
      candidates.push_back(row->pageSize);
  if (candidates.empty()) return PdPageSize_e::kCustom;

  const auto named = PdFindPageSizeForPaperName(paperName, candidates, PdLanguage_e::kAutomatic);
  return named == PdPageSize_e::kCustom ? candidates.front() : named;
}

PdPageSize_e PdFindPageSizeForPaperName(const wchar_t* paperName,
                                        std::span<const PdPageSize_e> candidates,
                                        PdLanguage_e language) {
  if (candidates.empty()) return PdPageSize_e::kCustom;
  if (!paperName || !*paperName) return candidates.front();

  const bool automatic = language == PdLanguage_e::kAutomatic;
  const PdLanguage_e preferred = automatic ? PdGetAutoDetectedLanguage() : language;
  for (const auto candidate : candidates)
    if (IsNamed(candidate, paperName, preferred)) return candidate;
  if (!automatic) return PdPageSize_e::kCustom;

  for (const auto candidate : candidates)
    for (std::uint32_t other = 0; other < gc_dfLanguage.OptionCount(); ++other)
      if (IsNamed(candidate, paperName, PdLanguage_e{other})) return candidate;
  return PdPageSize_e::kCustom;
}
