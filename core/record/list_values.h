// The values that the list-valued settings decode to (page ranges, per-page entries, job forms),
// and the descriptions of media, papers and paper profiles that they are filled from.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/features/features.h"
#include "core/features/page_sizes.h"
#include "core/features/trays.h"
#include "utility/mv_text.h"

// A name of at most Size - 1 bytes of UTF-8, held in place. A longer one is cut between characters.
template <std::size_t Size>
class PdName {
 public:
  constexpr PdName() = default;
  PdName(std::string_view text) {
    if (!text.empty()) MvUtf8Copy(bytes_, text);
  }

  constexpr std::string_view View() const { return bytes_.data(); }
  bool operator==(const PdName&) const = default;

 private:
  std::array<char, Size> bytes_{};
};

using PdColorName_t = PdName<21>;
using PdPaperName_t = PdName<128>;

inline constexpr std::uint16_t gc_maxPage = 0xFFFF;

// Pages count from 1; 0 is not set.
struct PdPageRange {
  std::uint16_t firstPage = 0;
  std::uint16_t lastPage = 0;

  constexpr bool IsValid() const { return firstPage != 0 && lastPage != 0; }
  constexpr bool IsNormalized() const { return firstPage <= lastPage; }
  constexpr PdPageRange Normalized() const {
    return IsNormalized() ? *this : PdPageRange{lastPage, firstPage};
  }
  constexpr void Normalize() { *this = Normalized(); }
  bool Overlaps(const PdPageRange& other) const;
  bool operator==(const PdPageRange&) const = default;

  // A page that is not set becomes the offset, and one that would leave 1 to 65,535 becomes not
  // set.
  void MoveUp(std::uint16_t offset);
  void MoveDown(std::uint16_t offset);
};

using PdPageRanges_t = std::vector<PdPageRange>;

// A value and the pages that it applies to.
template <class T>
struct PdRangeOf {
  T value{};
  PdPageRanges_t ranges{};

  bool operator==(const PdRangeOf&) const = default;
};

// A paper apart from its size. kNotSet says nothing about a property, whereas kNoSet is a choice:
// the user leaves the property to the printer.
struct PdMediaData {
  constexpr PdMediaData() = default;
  constexpr explicit PdMediaData(PdMediaTypeAuto_e type) : mediaType(type) {}
  constexpr explicit PdMediaData(PdMediaWeightAuto_e weight) : mediaWeight(weight) {}
  constexpr explicit PdMediaData(PdMediaColorAuto_e color) : mediaColor(color) {}
  constexpr explicit PdMediaData(PdMediaPrepunchedAuto_e punched) : prepunched(punched) {}
  PdMediaData(PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight, PdMediaColorAuto_e color,
              std::string_view colorName, PdMediaPrepunchedAuto_e punched,
              PdWeightUnitAuto_e unit = PdWeightUnitAuto_e::kNotSet)
      : mediaType(type),
        mediaWeight(weight),
        mediaColor(color),
        customColorName(colorName),
        prepunched(punched),
        weightUnit(unit) {}

  // Whether the four properties that constrain a job are all set.
  constexpr bool IsFullyValid() const {
    return mediaType != PdMediaTypeAuto_e::kNotSet && mediaWeight != PdMediaWeightAuto_e::kNotSet &&
           mediaColor != PdMediaColorAuto_e::kNotSet &&
           prepunched != PdMediaPrepunchedAuto_e::kNotSet;
  }
  bool operator==(const PdMediaData&) const = default;

  PdMediaTypeAuto_e mediaType = PdMediaTypeAuto_e::kNotSet;
  PdMediaWeightAuto_e mediaWeight = PdMediaWeightAuto_e::kNotSet;
  PdMediaColorAuto_e mediaColor = PdMediaColorAuto_e::kNotSet;
  PdColorName_t customColorName;
  PdMediaPrepunchedAuto_e prepunched = PdMediaPrepunchedAuto_e::kNotSet;
  PdWeightUnitAuto_e weightUnit = PdWeightUnitAuto_e::kNotSet;
};

// One of the user's custom papers or of the printer's page sizes.
struct PdPageSizeData {
  PdPageSizeType_e fromEngine = PdPageSizeType_e::kNotFromEngine;
  PdPageSize_e pageSize{};
  std::uint32_t height = 0;  // in 1/1000 mm
  std::uint32_t width = 0;
  PdPaperName_t name{};

  bool operator==(const PdPageSizeData&) const = default;
};

using PdPageSizes_t = std::vector<PdPageSizeData>;

// A paper that is registered in the printer.
struct PdPaperProfileData {
  std::uint16_t id = gc_noPaperProfile;
  PdPageSize_e pageSize = PdPageSize_e::kCustom;
  std::uint32_t width = 0;  // in 1/1000 mm
  std::uint32_t height = 0;
  PdFeedDir_e feedDirection = PdFeedDir_e::kAuto;
  PdMediaData mediaData{};
  bool excluded = false;  // the driver never picks this profile by itself

  bool IsPaperProfileWithoutPageSize() const {
    return PdIsPaperProfileWithoutPageSize(id, pageSize, width, height);
  }
};

struct PdPaperProfiles_t {
  std::vector<PdPaperProfileData> profiles;

  auto begin() const { return profiles.begin(); }
  auto end() const { return profiles.end(); }

  // The first profile with this identifier, or null.
  const PdPaperProfileData* find(std::uint16_t id) const;
};

// A tab position is a place from 1 to gc_lastTabPosition, or the place behind the previous tab.
inline constexpr std::uint8_t gc_nextTabPosition = 0;
inline constexpr std::uint8_t gc_lastTabPosition = 15;

struct PdTabSubData {
  // Whether the entry's own pages are printed on tab sheets, or only its inserted tabs are.
  PdTPPSPageMode_e pageMode = PdTPPSPageMode_e::kTab;
  // Which of the record's two sets of tab settings applies.
  PdTPPSTabType_e tabType = PdTPPSTabType_e::kTab1;
  // Where the inserted tabs go.
  PdTPPSInsert_e insert = PdTPPSInsert_e::kOff;
  std::uint8_t tabPosition = gc_nextTabPosition;
  PdTPPSTabTextColor_e textColor = PdTPPSTabTextColor_e::kBlack;
  std::string tabText{};

  bool operator==(const PdTabSubData&) const = default;
};

// The page-size codes of an entry that has no size of its own. They are raw bytes, not UTF-8.
inline constexpr std::string_view gc_sameAsBodySizeCode =
    gc_dfPPSPaperSize.Option(PdPPSPaperSize_e::kSameAsBody).codes.GetFirstAvailablePdlCode();
inline constexpr std::string_view gc_paperProfileSizeCode =
    gc_dfPPSPaperSize.Option(PdPPSPaperSize_e::kPaperProfile).codes.GetFirstAvailablePdlCode();

// How some pages, or sheets inserted among them, differ from the body of the job.
struct PdTrayData {
  enum class DeselectPaperProfile_e { kDeselect, kKeep };

  PdPPSPrintType_e printType = PdPPSPrintType_e::kSameAsBody;
  PdPPSInputSlot_e inputSlot = PdPPSInputSlot_e::kAuto;
  std::uint16_t multiInsertionCount = 0;
  std::string pageSizeCode{gc_sameAsBodySizeCode};
  PdPageSize_e pageSize = PdPageSize_e::kCustom;
  std::uint32_t width = 0;  // in 1/1000 mm
  std::uint32_t height = 0;
  std::uint16_t paperProfileId = gc_noPaperProfile;
  PdMediaData mediaData{};  // of the paper profile
  PdPPSPunch_e punch = PdPPSPunch_e::kSameAsBody;
  PdPPSStaple_e staple = PdPPSStaple_e::kSameAsBody;
  PdPPSFinishStapling_e finishStapling = PdPPSFinishStapling_e::kOff;
  PdFeedDir_e feedDirection = PdFeedDir_e::kAuto;
  std::uint16_t insertions = 0;  // of an inserted tab only
  PdTabSubData tabData{};
  // The tabs inserted with this entry. Only their finishing, insertions and tab data are stored.
  std::vector<PdTrayData> subEntries{};

  static bool IsInsertionBeforeFirstPage(PdPPSPrintType_e printType) {
    return printType == PdPPSPrintType_e::kInsertBlankBeforeFstPage;
  }
  bool IsInsertionBeforeFirstPage() const { return IsInsertionBeforeFirstPage(printType); }
  bool IsBlankInsert() const {
    return IsInsertionBeforeFirstPage() || printType == PdPPSPrintType_e::kInsertBlankSheet;
  }
  bool IsTabInsert() const {
    return printType == PdPPSPrintType_e::kInsertTabBefore ||
           printType == PdPPSPrintType_e::kInsertTabAfter;
  }
  bool IsInsertion() const { return IsBlankInsert() || IsTabInsert(); }
  bool IsTab() const { return printType == PdPPSPrintType_e::kTab || IsTabInsert(); }
  bool IsPITray() const { return PdIsPiTray(PdConvertTray(inputSlot)); }
  std::uint16_t GetMultiInsertionCount() const { return multiInsertionCount; }

  bool IsPageSizeSameAsBody() const;
  bool IsPageSizeByPaperProfile() const;
  bool IsPaperProfileWithNoPageSize() const;

  // Takes the profile's media and feed direction, and its size if it has one. Null only deselects:
  // what an earlier profile brought stays.
  void SetToPaperProfile(const PdPaperProfileData* profile);
  void SetPageSizeToSameAsBody(DeselectPaperProfile_e mode);

  bool operator==(const PdTrayData&) const = default;
};

using PdPerPageEntry_t = PdRangeOf<PdTrayData>;
using PdPerPageList_t = std::vector<PdPerPageEntry_t>;

// The value of an entry is the printer's number for a stored form.
using PdFormList_t = std::vector<PdRangeOf<std::uint32_t>>;
inline constexpr std::uint32_t gc_noForm = 0xFFFF'FFFF;

template <class Container, class Value>
constexpr bool contains(const Container& container, const Value& value) {
  return std::find(std::begin(container), std::end(container), value) != std::end(container);
}
