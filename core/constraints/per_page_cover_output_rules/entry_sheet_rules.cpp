// The rules of what kind of sheet a per-page entry is, where it comes from, and how many there are.
#include "core/constraints/per_page_cover_output_rules/entry_rules.h"

namespace {

using enum PdPPSInputSlot_e;
using enum PdPPSPrintType_e;

std::uint16_t SheetCount(const EntryView& entry) { return entry.Data().GetMultiInsertionCount(); }

bool OverfillsBypassTray(const EntryView& entry) {
  return entry.Is(kMBT) && SheetCount(entry) > gc_bypassTrayCapacity;
}

bool IsBookletCover(const EntryChecker& entry) {
  return entry.IsInsertedFirst() && entry.Job().Is(PdLayout_e::kBooklet);
}

// Only the post inserter can put several sheets around a booklet.
void KeepBookletCoverSingle(EntryChecker& entry) {
  if (IsBookletCover(entry) && !entry.IsFromPostInserter() && SheetCount(entry) != 1)
    entry.CorrectSheetCount(1);
}

// These two follow the body where it prints the other way already.
void SuitMediaToTwoSides(EntryChecker& entry) {
  if (entry.PrintsTwoSided())
    entry.ResolveEntryMediaDataConstraint(
        MdcDuplex, entry.Job().Is(PdDuplex_e::kFalse) ? kSameAsBody : kPrintSingleSided);
}

void SuitMediaToFaceDown(EntryChecker& entry) {
  if (entry.IsTurnedOver())
    entry.ResolveEntryMediaDataConstraint(
        MdcSimplexFaceDown, entry.Job().Is(PdDuplex_e::kTrue) ? kSameAsBody : kPrintDoubleSided);
}

void CheckPpsMediaDataConstraints(EntryChecker& entry) {
  SuitMediaToTwoSides(entry);
  SuitMediaToFaceDown(entry);
  SuitMediaToStaple(entry);
  SuitMediaToPunch(entry);
}

void ReplaceUnavailableTray(EntryChecker& entry) {
  const PerPageJob& job = entry.Job();
  if (contains(job.unavailableTrays, entry.Tray()))
    entry.Store(entry.IsFromPostInserter() && job.HasPostInserter() ? job.postInserterSlot : kAuto);
}

}  // namespace

void ApplyPrintTypeRules(EntryChecker& entry) {
  const PerPageJob& job = entry.Job();
  const PdTrayData& data = entry.Data();

  if (!data.IsInsertion() && entry.IsFromPostInserter()) entry.Correct(kAuto);
  if (!data.IsInsertion() && SheetCount(entry) != 0) entry.CorrectSheetCount(0);
  if (entry.IsInsertedFirst() && !entry.Entry().ranges.empty())
    entry.Correct(PdCheckPpsPageRanges, [](PdPerPageEntry_t& edited) { edited.ranges.clear(); });
  KeepBookletCoverSingle(entry);
  if (data.IsBlankInsert() && SheetCount(entry) == 0) entry.CorrectSheetCount(1);
  if (data.IsBlankInsert() && OverfillsBypassTray(entry)) entry.Correct(kAuto);
  if (IsBookletCover(entry) && entry.Is(kAuto) && job.HasTray1()) entry.Force(kTray1);

  // A sheet among envelopes, or in front of imposed pages, has to bypass the engine.
  if (job.HasPostInserter() && !entry.IsFromPostInserter() &&
      (job.printsOnEnvelopes || (entry.IsInsertedFirst() && job.IsAnyOf(gc_fullSizeNUpLayouts))))
    entry.Force(job.postInserterSlot);

  if (entry.PrintsTwoSided()) entry.ResolveEntryPaperSizeConstraint(PscDuplex);
  SuitMediaToTwoSides(entry);
  if (entry.IsTurnedOver()) entry.ResolveEntryMediaDataConstraint(MdcDuplex, kInsertBlankSheet);
  SuitMediaToFaceDown(entry);
  if (entry.IsPrintedSheet() && job.printsOnEnvelopes && job.HasPostInserter())
    entry.Correct(job.postInserterSlot);
}

void ApplyInputSlotRules(EntryChecker& entry) {
  const PerPageJob& job = entry.Job();
  ReplaceUnavailableTray(entry);
  CheckPpsMediaDataConstraints(entry);

  // The post inserter stands behind the engine, so nothing is printed on its sheets.
  if (entry.IsFromPostInserter()) {
    if (entry.IsPrintedSheet()) entry.Correct(kInsertBlankSheet);
    if (DoInsertsMissStreamPunch(entry.Punch(), job.Options()))
      entry.Correct(PdPPSPunch_e::kSameAsBody);
  }

  KeepBookletCoverSingle(entry);
  if (OverfillsBypassTray(entry)) entry.CorrectSheetCount(gc_bypassTrayCapacity);
  if (const auto kind = GetSizeLimitOfTray(entry)) entry.ResolveEntryPaperSizeConstraint(*kind);
  if (entry.IsPrintedSheet() && job.printsOnEnvelopes) entry.Correct(kInsertBlankSheet);
}

void ApplySheetCountRules(EntryChecker& entry) {
  if (SheetCount(entry) != 0 && entry.IsPrintedSheet()) entry.Correct(kInsertBlankSheet);
  if (SheetCount(entry) == 0 && entry.Data().IsBlankInsert()) entry.Correct(kSameAsBody);
  if (OverfillsBypassTray(entry)) entry.Correct(kAuto);
}

void ApplyPageRangeRules(EntryChecker& entry) {
  if (entry.IsInsertedFirst() && !entry.Entry().ranges.empty()) entry.Correct(kInsertBlankSheet);
}
