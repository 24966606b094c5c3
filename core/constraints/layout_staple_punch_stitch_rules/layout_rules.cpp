// The rules of the layout, in which the printer imposes the pages, and of the N-up count, by which
// they are scaled down to share a side.
#include "core/constraints/rules.h"

namespace {

using enum PdLayout_e;

// A gutter lies between two pages that stand side by side.
void ExcludeGutter(Change change) {
  if (change.IsAnyOf({kNone, k4in1Horizontal, k4in1Vertical, k4Repeat, k8Repeat}) ||
      (change.Is(k2in1) && change.Is(PdImposQuality_e::kNormal)))
    change.Force<DtGutter>(0);
}

// Only the nested sheets of a booklet creep.
void ExcludeCreep(const Guarded& rule) {
  rule.Force<DtCreep>(0);
  rule.SwitchOff<DtCreepInputUnit>();
}

void ExcludeBookletOptions(const Guarded& rule) {
  rule.SwitchOff<DtBookletSplitting, DtBookletBlankInsertion>();
}

void CenterPages(const Guarded& rule) { rule.Ensure(PdPrintPosition_e::kMiddle); }

// Face up, the sheets of a book would be stacked in the wrong order, unless the last comes first.
void KeepSheetsInOrder(Change change, PdLayout_e layout) {
  change.While(layout, PdNTo1_e::kFalse).SwitchOff<DtFaceUp>();
}

void ImposeNothing(Change change) {
  const Guarded plain = change.While(kNone);
  ExcludeCreep(plain);
  ExcludeBookletOptions(plain);
  ExcludeStampsOnOutside(change.While(kNone, PdRingBinding_e::kFalse));
}

// The sheets lie one inside the other, and the only finishing is along their middle.
void ImposeBooklet(Change change) {
  using enum PdFold_e;
  using enum PdCrease_e;
  const Guarded booklet = change.While(kBooklet);
  booklet.Ensure(PdDuplex_e::kTrue);
  booklet.Replace({kDoubleParallel, kGateFold, kLetterFold, kZigZag, kZFold, kMultiLetterFold},
                  PdFold_e::kNone);
  change.While(kBooklet, kMultiCenterFold).Ensure(PdFoldDirection_e::kOutside);
  booklet.SwitchOff<DtStaple, DtPunch, DtRingBinding, DtPerfectBindMode, DtPostcardFullBleed>();
  if (change.IsOn<DtNUpCount>()) booklet.SwitchOff<DtFullBleed, DtScaleToFit>();
  KeepSheetsInOrder(change, kBooklet);
  booklet.SwitchOff<DtSeparation>();
  CenterPages(booklet);
  booklet.Force<DtFrontSheets>(1);
  booklet.Force<DtBackSheets>(1);
  change.While(kBooklet, k1Piece).Force(kMultiCenterFold);
  booklet.Replace({k2Pieces, k3Pieces, k4Pieces}, k1Piece);
}

// Each sheet is folded by itself, to be glued to the others along the fold.
void ImposeAdhesiveBinding(Change change) {
  using enum PdFold_e;
  const Guarded glued = change.While(kAdhBinding);
  glued.Ensure(PdDuplex_e::kTrue);
  glued.SwitchOff<DtBackCoverTray, DtPIBackCoverTray, DtFrontCoverTray, DtPIFrontCoverTray>();
  glued.Replace({kDoubleParallel, kGateFold, kLetterFold, kZigZag, kMultiLetterFold, kZFold,
                 kMultiCenterFold},
                PdFold_e::kNone);
  change.While(kAdhBinding, kCenterFold).Ensure(PdFoldDirection_e::kOutside);
  glued.SwitchOff<DtStaple, DtPunch, DtRingBinding, DtNUpCount>();
  KeepSheetsInOrder(change, kAdhBinding);
  ExcludeCreep(glued);
  glued.SwitchOff<DtPerfectBindMode>();
  ExcludeBookletOptions(glued);
  glued.SwitchOff<DtPostcardFullBleed>();
  CenterPages(glued);
  glued.SwitchOff<DtSeparation, DtCrease>();
}

// Successive pages, or copies of one page, fill the sheet like tiles.
void ImposeTiles(Change change, PdLayout_e layout) {
  const Guarded tiled = change.While(layout);
  const bool successive = change.IsAnyOf(gc_fullSizeNUpLayouts);
  const bool fourOrMore = change.IsAnyOf({k4in1Horizontal, k4in1Vertical, k4Repeat, k8Repeat});

  if (!fourOrMore) tiled.SwitchOff<DtNUpCount>();
  ExcludeCreep(tiled);
  if (fourOrMore) tiled.SwitchOff<DtNUpCount>();
  tiled.SwitchOff<DtPerfectBindMode>();
  ExcludeBookletOptions(tiled);
  if (successive) tiled.SwitchOff<DtCollate>();
  CenterPages(tiled);
  tiled.SwitchOff<DtSeparation, DtChapterMode>();

  // A reversed copy meets its twin along a long edge.
  change.WhileAnyOf({k2RepeatReverseTop, k2RepeatReverseBottom}).Ensure(PdOrientation_e::kLand);
  change.WhileAnyOf({k2RepeatReverseLeft, k2RepeatReverseRight}).Ensure(PdOrientation_e::kPort);

  if (fourOrMore) tiled.SwitchOff<DtDateStamp, DtSetNumberingMode>();
  if (fourOrMore && !successive) tiled.SwitchOff<DtPageNumberingMode>();
  ExcludeStampsOnOutside(change.While(layout, PdRingBinding_e::kFalse));
  if (successive) tiled.SwitchOff<DtBackCoverTray, DtFrontCoverTray>();
  change.While(layout, PdFold_e::kMultiLetterFold).Ensure(PdFoldDirection_e::kOutside);
}

void Impose(Change change, PdLayout_e layout) {
  if (layout == kNone)
    ImposeNothing(change);
  else if (layout == kBooklet)
    ImposeBooklet(change);
  else if (layout == kAdhBinding)
    ImposeAdhesiveBinding(change);
  else
    ImposeTiles(change, layout);
}

// A booklet of several pages to a side fixes the scale of its pages itself.
void ExcludeZoomOfNUpBooklet(Change change) {
  if (change.Is(kBooklet) && change.IsOn<DtNUpCount>()) change.Force<DtZoom>(gc_noZoom);
}

// What needs a page of its own size, alone on its side of the sheet.
void ExcludeWhatNeedsWholePages(Change change) {
  const Guarded nUp = change.WhileOn<DtNUpCount>();
  if (!change.Is(kBooklet)) nUp.SwitchOff<DtLayout>();
  nUp.SwitchOff<DtBookletSplitting, DtMixedSize, DtCollate>();
  nUp.Ensure(PdCutMarkScope_e::kPerSheet);
  nUp.SwitchOff<DtTrimLine, DtImposQuality, DtBookletBlankInsertion>();
  if (change.Is(kBooklet)) nUp.SwitchOff<DtFullBleed, DtScaleToFit>();
  nUp.Force<DtGutter>(0);
  ExcludeCreep(nUp);
  CenterPages(nUp);
  ExcludeZoomOfNUpBooklet(change);
}

}  // namespace

// A sheet in front of the first page can end the layout while these rules run, in spite of the
// lock. The remaining steps then go by the record, except that the forms give way to the layout
// asked for.
template <>
void ApplyRules<DtLayout>(Change change) {
  const PdLayout_e layout = change.Get<DtLayout>();
  ExcludeGutter(change);
  Impose(change, layout);
  if (change.IsAnyOf({kNone, k4in1Horizontal, k4in1Vertical, k2Repeat, k4Repeat, k8Repeat}))
    change.SwitchOff<DtImposQuality>();
  if (!change.IsAnyOf(gc_bookLayouts)) change.SwitchOff<DtMixedSize>();
  ExcludeZoomOfNUpBooklet(change);
  LimitStampsOnReversedRepeat<DtSetNumberingMode, DtPageNumberingMode>(change, PdDateStamp_e::kOff);
  ExcludePoster(change.WhileOn<DtLayout>());
  if (layout != kNone) {
    change.Ensure(PdPrepend_e::kNone);
    change.Ensure(PdAppend_e::kNone);
  }
  ApplyBindingSideConstraint(change);
  TurnBindingToBookSpine(change);

  // Finishing that has gone by now may have cost the book its second side on the way.
  change.WhileAnyOf(gc_bookLayouts).Ensure(PdDuplex_e::kTrue);
  CheckPageSizeConstraints(change);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtNUpCount>(Change change) {
  ExcludeWhatNeedsWholePages(change);
  TurnBindingToBookSpine(change);
  ApplyBindingSideConstraint(change);
  CheckPageSizeConstraints(change);
  CheckPpsConstraints(change);
}
