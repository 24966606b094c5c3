// The rules of poster printing, and of the overlaps between the parts of a divided poster.
#include "core/constraints/rules.h"
#include "core/paper/regional_defaults.h"

namespace {

using enum PdPosterPrint_e;

// A poster comes out as loose, flat sheets with nothing else on them.
void ExcludeWhatSpoilsPoster(const Guarded& poster) {
  poster.SwitchOff<DtLayout, DtDivideOutput, DtFold, DtSquareFold, DtCollate>();
  poster.SwitchOff<DtPIFrontCoverTray, DtFrontCoverTray, DtBackCoverTray, DtPIBackCoverTray>();
  poster.SwitchOff<DtPerfectBindMode, DtChapterMode, DtCutMarks>();
}

// A poster's page is not the size of its sheets, so the paper has to be named.
void RequireTargetSize(const Guarded& poster) {
  const bool inch = PdGetPaperRegion(PdGetDefaultPageSize()) == PdPaperRegion_e::kInch;
  poster.Replace(PdTargetPaperSize_e::kAuto,
                 inch ? PdTargetPaperSize_e::kLetter : PdTargetPaperSize_e::kA4);
}

void ClearUnusedOverlaps(Change change) {
  change.WhileAnyOf({kOff, kCentral, kPartial}).Force<DtHorizontalOverlap>(0);
  change.WhileAnyOf({kOff, kCentral, kPartial, kCentralDivided}).Force<DtVerticalOverlap>(0);
}

}  // namespace

template <>
void ApplyRules<DtPosterPrint>(Change change) {
  if (!IsPdfMode(GetConstraintsMode(change))) return;
  const Guarded poster = change.WhileOn<DtPosterPrint>();
  ExcludeWhatSpoilsPoster(poster);
  RequireTargetSize(poster);
  ClearUnusedOverlaps(change);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtHorizontalOverlap>(Change change) {
  if (change.Get<DtHorizontalOverlap>() != 0) change.Replace({kOff, kCentral, kPartial}, kDivided);
}

template <>
void ApplyRules<DtVerticalOverlap>(Change change) {
  if (change.Get<DtVerticalOverlap>() != 0) change.Ensure(kDivided);
}
