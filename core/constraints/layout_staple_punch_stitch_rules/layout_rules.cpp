// The rules of the layout, in which the printer imposes the pages, and of the N-up count, by which
// they are scaled down to share a side.
#include "core/constraints/rules.h"

namespace {

using enum PdLayout_e;

constexpr std::array sc_books{kAdhBinding, kBooklet};
// A gutter lies between two pages that stand side by side.
void ExcludeGutter(Change change) {
  if (change.IsAnyOf({kNone, k4in1Horizontal, k4in1Vertical, k4Repeat, k8Repeat}) ||
      (change.Is(k2in1) && change.Is(PdImposQuality_e::kNormal)))
    change.Force<DtGutter>(0);
}

// Only the nested sheets of a booklet creep.
void ExcludeCreep(Change change) {
  change.Force<DtCreep>(0);
  change.SwitchOff<DtCreepInputUnit>();
}

void ExcludeBookletOptions(Change change) {
  change.SwitchOff<DtBookletSplitting, DtBookletBlankInsertion>();
}

void CenterPages(Change change) { change.Ensure(PdPrintPosition_e::kMiddle); }

// Only the pages of a book have an outer edge.
void ExcludeStampsOnOutside(Change change) {
  change.While(PdRingBinding_e::kFalse)
      .SwitchOff<DtDatePrintOnOutside, DtPageNumberingPrintOnOutside,
                 DtSetNumberingPrintOnOutside>();
}

void FoldPrintOutside(Change change, PdFold_e fold) {
  change.While(fold).Ensure(PdFoldDirection_e::kOutside);
}

// Face up, the sheets of a book would be stacked in the wrong order, unless the last comes first.
void KeepSheetsInOrder(Change change) { change.While(PdNTo1_e::kFalse).SwitchOff<DtFaceUp>(); }

void PrintBookOnBothSides(Change change) {
  if (change.IsAnyOf(sc_books)) change.Ensure(PdDuplex_e::kTrue);
}

void ImposeNothing(Change change) {
  ExcludeCreep(change);
  ExcludeBookletOptions(change);
  ExcludeStampsOnOutside(change);
}

// The sheets lie one inside the other, and the only finishing is along their middle.
void ImposeBooklet(Change change) {
  using enum PdFold_e;
  using enum PdCrease_e;
  PrintBookOnBothSides(change);
  change.Replace({kDoubleParallel, kGateFold, kLetterFold, kZigZag, kZFold, kMultiLetterFold},
                 PdFold_e::kNone);
  FoldPrintOutside(change, kMultiCenterFold);
  change.SwitchOff<DtStaple, DtPunch, DtRingBinding, DtPerfectBindMode, DtPostcardFullBleed>();
  change.WhileOn<DtNUpCount>().SwitchOff<DtFullBleed, DtScaleToFit>();
  KeepSheetsInOrder(change);
  change.SwitchOff<DtSeparation>();
  CenterPages(change);
  change.Force<DtFrontSheets>(1);
  change.Force<DtBackSheets>(1);
  change.While(k1Piece).Force(kMultiCenterFold);
  change.Replace({k2Pieces, k3Pieces, k4Pieces}, k1Piece);
}

// Each sheet is folded by itself, and the folds are glued outside the printer.
void ImposeAdhesiveBinding(Change change) {
  using enum PdFold_e;
  PrintBookOnBothSides(change);
  change.SwitchOff<DtBackCoverTray, DtPIBackCoverTray, DtFrontCoverTray, DtPIFrontCoverTray>();
  change.Replace({kDoubleParallel, kGateFold, kLetterFold, kZigZag, kMultiLetterFold, kZFold,
                  kMultiCenterFold},
                 PdFold_e::kNone);
  FoldPrintOutside(change, kCenterFold);
  change.SwitchOff<DtStaple, DtPunch, DtRingBinding, DtNUpCount>();
  KeepSheetsInOrder(change);
  ExcludeCreep(change);
  change.SwitchOff<DtPerfectBindMode>();
  ExcludeBookletOptions(change);
  change.SwitchOff<DtPostcardFullBleed>();
  CenterPages(change);
  change.SwitchOff<DtSeparation, DtCrease>();
}

// Successive pages, or copies of one page, fill the sheet like tiles.
void ImposeTiles(Change change) {
  const bool successive = change.IsAnyOf({k2in1, k4in1Horizontal, k4in1Vertical});
  const bool fourOrMore = change.IsAnyOf({k4in1Horizontal, k4in1Vertical, k4Repeat, k8Repeat});

  if (!fourOrMore) change.SwitchOff<DtNUpCount>();
  ExcludeCreep(change);
  if (fourOrMore) change.SwitchOff<DtNUpCount>();
  change.SwitchOff<DtPerfectBindMode>();
  ExcludeBookletOptions(change);
  if (successive) change.SwitchOff<DtCollate>();
  CenterPages(change);
  change.SwitchOff<DtSeparation, DtChapterMode>();

  // A reversed copy meets its twin along a long edge.
  if (change.IsAnyOf({k2RepeatReverseTop, k2RepeatReverseBottom}))
    change.Ensure(PdOrientation_e::kLand);
  if (change.IsAnyOf({k2RepeatReverseLeft, k2RepeatReverseRight}))
    change.Ensure(PdOrientation_e::kPort);

  if (fourOrMore) change.SwitchOff<DtDateStamp, DtSetNumberingMode>();
  if (fourOrMore && !successive) change.SwitchOff<DtPageNumberingMode>();
  ExcludeStampsOnOutside(change);
  if (successive) change.SwitchOff<DtBackCoverTray, DtFrontCoverTray>();
  FoldPrintOutside(change, PdFold_e::kMultiLetterFold);
}

void Impose(Change change) {
  if (change.Is(kNone))
    ImposeNothing(change);
  else if (change.Is(kBooklet))
    ImposeBooklet(change);
  else if (change.Is(kAdhBinding))
    ImposeAdhesiveBinding(change);
  else
    ImposeTiles(change);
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
  nUp.Force<DtCreep>(0);
  nUp.SwitchOff<DtCreepInputUnit>();
  nUp.Ensure(PdPrintPosition_e::kMiddle);
  ExcludeZoomOfNUpBooklet(change);
}

}  // namespace

// No rule overrides a locked layout, so it keeps its value throughout.
template <>
void ApplyRules<DtLayout>(Change change) {
  ExcludeGutter(change);
  Impose(change);
  if (change.IsAnyOf({kNone, k4in1Horizontal, k4in1Vertical, k2Repeat, k4Repeat, k8Repeat}))
    change.SwitchOff<DtImposQuality>();
  if (!change.IsAnyOf(sc_books)) change.SwitchOff<DtMixedSize>();
  ExcludeZoomOfNUpBooklet(change);
  LimitStampsOnReversedRepeat<DtSetNumberingMode, DtPageNumberingMode>(change, PdDateStamp_e::kOff);
  if (change.IsOn<DtLayout>()) {
    if (IsPdfMode(GetConstraintsMode(change))) change.SwitchOff<DtPosterPrint>();
    change.Ensure(PdPrepend_e::kNone);
    change.Ensure(PdAppend_e::kNone);
  }
  ApplyBindingSideConstraint(change);
  TurnBindingToBookSpine(change);

  // Finishing that has gone by now may have cost the book its second side on the way.
  PrintBookOnBothSides(change);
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
