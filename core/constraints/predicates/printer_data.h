// What a caller of the engine may know of the printer beyond its installed units. The job filter
// and the dialog extension know none of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/record/list_values.h"

enum class PdConstraintsMode_e : std::uint32_t {
  kStandard = 0,  // also the mode without printer data
  // The document's size is not held against the paper, and a booklet's orientation follows its
  // binding side.
  kPdfAnyPageSize = 1,
  // Tab sheets may be part of a per-page pattern that repeats.
  kPdfRepeatedTabs = 2,
};

// Whether the rules of posters, of the PDF interpreter and of the PDF trim box apply.
constexpr bool IsPdfMode(PdConstraintsMode_e mode) {
  return mode == PdConstraintsMode_e::kPdfAnyPageSize ||
         mode == PdConstraintsMode_e::kPdfRepeatedTabs;
}

// A colour resource that is registered in the printer.
struct PdColorProfileData {
  enum class Kind_e : std::uint32_t { kProfile = 0, kConfiguration = 1 };

  Kind_e kind = Kind_e::kProfile;
  std::int32_t index = 0;
  std::string name{};
};

using PdColorProfiles_t = std::vector<PdColorProfileData>;

// The lists are the caller's. A rule that needs a list is skipped where that list is null.
struct ChaDePrinterData {
  const PdPageSizes_t* pageSizes = nullptr;
  const PdPaperProfiles_t* paperProfiles = nullptr;
  const PdColorProfiles_t* colorProfiles = nullptr;
  PdConstraintsMode_e constraintsMode = PdConstraintsMode_e::kStandard;
};

inline constexpr std::int32_t gc_noColorConfiguration = -1;

inline std::int32_t PdGetFirstColorConfigurationIndex(const PdColorProfiles_t& profiles) {
  for (const PdColorProfileData& profile : profiles)
    if (profile.kind == PdColorProfileData::Kind_e::kConfiguration) return profile.index;
  return gc_noColorConfiguration;
}

// The first entry of this size; null when there is none, or no list.
inline const PdPageSizeData* FindPageSize(const PdPageSizes_t* pageSizes, PdPageSize_e pageSize) {
  if (!pageSizes) return nullptr;
  for (const PdPageSizeData& entry : *pageSizes)
    if (entry.pageSize == pageSize) return &entry;
  return nullptr;
}
