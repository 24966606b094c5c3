// The settings that the print dialog or the application owns, and their way into the record.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "core/localization/language.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/list_values.h"
#include "core/record/setting_reference.h"
#include "platform/ppd_file.h"

inline constexpr std::size_t gc_platformDataSize = 141;

// Its bytes go to the settings user interface as they are.
struct PdPlatformData {
  PdPlatformData() { Init(); }

  // The default page size, portrait, the automatic tray and one copy.
  void Init();

  // An empty name matches nothing.
  bool IsPageSizeEqual(std::string_view name) const;

  std::span<const std::uint8_t, gc_platformDataSize> Bytes() const {
    return std::span<const std::uint8_t, gc_platformDataSize>(
        reinterpret_cast<const std::uint8_t*>(this), gc_platformDataSize);
  }

  DtPageSizeName pageSizeName;
  DtPageSize pageSize;
  DtCustomPageSizeHeight customPageSizeHeight;  // these two count for a custom size only
  DtCustomPageSizeWidth customPageSizeWidth;
  DtOrientation orientation;  // kNotSet leaves the record's
  DtInputSlot inputSlot;      // kNotSet leaves the record's
  DtNumCopies numCopies;
};

static_assert(sizeof(PdPlatformData) == gc_platformDataSize);
static_assert(std::is_trivially_copyable_v<PdPlatformData>);

enum class ModificationHandling_e { kKeepInputSlot, kTakeInputSlot };

// Merges input slot, orientation, copies and page size, in this order, each as a constrained change
// of its own. A custom size that the record could not hold is left out. Any pointer may be null.
void PlatformData2CoreData(PdCoreData* record, const PdPlatformData* data,
                           const PdInstallableOptions* options, ModificationHandling_e handling,
                           PdDataTraitReferences_t* changedTraits);

// Appends the user's custom papers, and says whether there were any. The job filter has none.
bool PdReadCustomPaperSizes(PdPageSizes_t& papers);

// The language of a PPD. One in English, or in a language that the driver does not speak, leaves
// the choice to the user's preferences; no PPD at all means English.
PdLanguage_e PdGetPpdLanguage(const platform::PpdFile* ppd);
