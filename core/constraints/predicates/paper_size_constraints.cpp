#include "core/constraints/predicates/paper_size_constraints.h"

#include "core/constraints/predicates/printer_data.h"

namespace {

using enum PdAllowedFeedDir_e;
using enum PdFeedDir_e;

bool CanBeFedAsAsked(PdFeedDir_e feedDir, PdAllowedFeedDirs_t allowed) {
  if (allowed.IsEqual(kAllowAuto)) return true;
  if (feedDir == kLongEdge) return allowed.IsSet(kAllowLongEdge);
  return feedDir != kShortEdge || allowed.IsSet(kAllowShortEdge);
}

// The finisher works along the edge that is fed. A sheet that the engine can take either way is
// turned to suit.
bool IsFedByBindingSide(const PdFinalPageSize& size, PdAllowedFeedDirs_t allowed) {
  if (!size.bindingSideRelevant || allowed.IsEqual(kAllowAll) || size.feedDir == kAuto) return true;
  if (size.orientation > PdOrientation_e::kLand) return true;
  const PdFeedDir_e topEdge = size.orientation == PdOrientation_e::kPort ? kShortEdge : kLongEdge;
  return (size.binding == PdBinding_e::kTop) == (size.feedDir == topEdge);
}

bool IsLetterAllowed(PdFinalPageSize size, PdPaperSizeConstraint_e kind,
                     const PdInstallableOptions* options) {
  // The dimensions of a built-in size play no part in the answer.
  size.pageSize = PdPageSize_e::kLetter;
  return PdIsPageSizeAllowed(size, kind, options);
}

}  // namespace

bool PdIsPageSizeAllowed(const PdFinalPageSize& size, PdPaperSizeConstraint_e kind,
                         const PdInstallableOptions* options) {
  const PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(size);
  if (!CanBeFedAsAsked(size.feedDir, allowed) || !IsFedByBindingSide(size, allowed)) return false;

  const PdPaperSizeConstraints& list = GetPaperSizeConstraintsList(options, kind);
  const auto constraint = list.Find(PdPageSizeToTargetPaperSize(size.pageSize));
  if (!constraint) return true;
  if (constraint->targetPaperSize == PdTargetPaperSize_e::kCustom)
    return IsSizeWithinBounds(list.customSizesExcepted, {size.width, size.height}, size.feedDir);
  if (constraint->Forbids(size.feedDir)) return false;
  return allowed.IsSet(constraint->feedRule == kLongEdge ? kAllowShortEdge : kAllowLongEdge);
}

bool IsSizeWithinBounds(const PdPaperSizeBounds& bounds, MvDimension size, PdFeedDir_e feedDir) {
  const auto fits = [&bounds](std::uint32_t width, std::uint32_t height) {
    return bounds.minimum.width <= width && width <= bounds.maximum.width &&
           bounds.minimum.height <= height && height <= bounds.maximum.height;
  };
  if (size.IsZero()) return false;
  if (feedDir == kLongEdge) return fits(size.height, size.width);
  return fits(size.width, size.height) || (feedDir == kAuto && fits(size.height, size.width));
}

MvDimension SafeGetPaperExtensions(const PdPageSizes_t* pageSizes, PdPageSize_e pageSize) {
  if (pageSize == PdPageSize_e::kCustom) return {};
  if (const PdPageSizeData* own = FindPageSize(pageSizes, pageSize))
    return {own->width, own->height};
  return PdGetPaperSizeExtensions(pageSize, gc_paperUnitFactor);
}

void SetBestSizeBasedOn(PdPageSize_e bodySize, const PdInstallableOptions* options,
                        PdPerPageEntry_t& entry, const PdFinalPageSize& size,
                        PdPaperSizeConstraint_e kind, const PdPageSizes_t* pageSizes) {
  const bool takesLetter = PdGetPaperRegion(size.pageSize) == PdPaperRegion_e::kInch &&
                           IsLetterAllowed(size, kind, options);
  const PdPageSize_e best = takesLetter ? PdPageSize_e::kLetter : PdPageSize_e::kA4;
  PdTrayData& tray = entry.value;

  if (bodySize == best) {
    // A profile that describes only the media goes with any size.
    using enum PdTrayData::DeselectPaperProfile_e;
    const bool keepsProfile =
        !PdIsPageSizeInPaperProfileRequired() && tray.IsPaperProfileWithNoPageSize();
    tray.SetPageSizeToSameAsBody(keepsProfile ? kKeep : kDeselect);
    return;
  }

  const MvDimension dimension = SafeGetPaperExtensions(pageSizes, best);
  tray.pageSize = best;
  tray.pageSizeCode = gc_dfPageSize.Option(best).codes.ppdCode;
  tray.width = dimension.width;
  tray.height = dimension.height;
}
