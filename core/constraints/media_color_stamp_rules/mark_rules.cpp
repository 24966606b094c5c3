// The rules of the image shift, and of the marks that guide cutting.
#include "core/constraints/media_color_stamp_rules/color_steps.h"
#include "core/constraints/rules.h"

template <>
void ApplyRules<DtImageShiftType>(Change change) {
  change.While(PdImageShiftType_e::kSeparateFrontBack)
      .Replace(PdDuplex_e::kFalse, PdDuplex_e::kTrue);
  const Guarded unshifted = change.While(PdImageShiftType_e::kOff);
  unshifted.Force<DtHorizontalShiftBack>(0);
  unshifted.Force<DtVerticalShiftBack>(0);
  unshifted.Force<DtHorizontalShift>(0);
  unshifted.Force<DtVerticalShift>(0);
}

template <>
void ApplyRules<DtCutMarkDuplex>(Change change) {
  change.While(PdCutMarkDuplex_e::kOnlyFront).Replace(PdDuplex_e::kFalse, PdDuplex_e::kTrue);
}

template <>
void ApplyRules<DtCutMarkScope>(Change change) {
  change.While(PdCutMarkScope_e::kPerPage).SwitchOff<DtNUpCount>();
}

template <>
void ApplyRules<DtCutMarks>(Change change) {
  const Guarded marked = change.WhileOn<DtCutMarks>();
  marked.SwitchOff<DtSetNumberingMode, DtTrimLine>();
  ExcludePoster(marked);
}

// Trim lines show the finished size of one page, so that page must be printed at its true size.
template <>
void ApplyRules<DtTrimLine>(Change change) {
  if (IsPdfMode(GetConstraintsMode(change)))
    change.While(PdTrimLine_e::kOff).SwitchOff<DtTrimUsePdfTrimBox>();
  const Guarded lined = change.WhileOn<DtTrimLine>();
  lined.SwitchOff<DtCutMarks, DtNUpCount, DtScaleToFit>();
  lined.Force<DtZoom>(gc_noZoom);
  lined.SwitchOff<DtSetNumberingMode>();
}

template <>
void ApplyRules<DtTrimUsePdfTrimBox>(Change change) {
  if (IsPdfMode(GetConstraintsMode(change)))
    change.WhileOn<DtTrimUsePdfTrimBox>().Replace(PdTrimLine_e::kOff, PdTrimLine_e::kSolidLine);
}

template <>
void ApplyRules<DtTrimLineColor>(Change change) {
  EndGrayScaleUnlessBlack<DtTrimLineColor>(change);
}
