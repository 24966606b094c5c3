// The rules of a per-page entry's paper size and feed direction.
#include "core/constraints/per_page_cover_output_rules/entry_rules.h"

namespace {

void GiveUpStapleForSize(EntryChecker& entry) {
  for (const PdStaple_e staple : gc_sizeLimitedStaples)
    if (entry.AsksFor(staple)) entry.GiveWayToSize(PscStaple, PdPPSStaple_e::kNone);
  if (!entry.Job().Is(PdFold_e::kZFold)) return;
  for (const PdStaple_e staple : gc_staples)
    if (entry.AsksFor(staple)) entry.GiveWayToSize(PscZFoldStaple, PdPPSStaple_e::kNone);
}

void GiveUpPunchForSize(EntryChecker& entry) {
  using enum PdPunch_e;
  const auto check = [&entry](PdPunch_e punch, PdPaperSizeConstraint_e kind) {
    if (entry.AsksFor(punch)) entry.GiveWayToSize(kind, PdPPSPunch_e::kNone);
  };
  for (const PunchLimits& limits : gc_holePunchLimits) check(limits.punch, limits.size);
  if (entry.StaplesOnce()) check(k3Holes, PscStaple1Punch3Holes);
  if (entry.StaplesOnce()) check(k4Holes, PscStaple1Punch4Holes);
  if (entry.StaplesTwice()) check(k3Holes, PscStaple2Punch3Holes);
  if (entry.StaplesTwice()) check(k4Holes, PscStaple2Punch4Holes);
  for (const PunchLimits& limits : gc_streamPunchLimits) check(limits.punch, limits.size);
}

// The trays take their turns in ascending order. A second one comes up only if leaving the first
// sends the entry to the post inserter.
void GiveUpTrayForSize(EntryChecker& entry) {
  for (auto done = PdUniversalTray_e::kAuto; entry.Tray() > done;) {
    done = entry.Tray();
    if (const auto kind = GetSizeLimitOfTray(entry))
      entry.GiveWayToSize(*kind, PdPPSInputSlot_e::kAuto);
  }
}

// The size stays, and whatever cannot work with it gives way.
void CheckPpsPageSizeConstraints(EntryChecker& entry) {
  if (entry.PrintsTwoSided()) entry.GiveWayToSize(PscDuplex, PdPPSPrintType_e::kPrintSingleSided);
  if (entry.Staples()) GiveUpStapleForSize(entry);
  if (entry.Punches()) GiveUpPunchForSize(entry);
  for (const PdFeedDir_e feedDir : {PdFeedDir_e::kLongEdge, PdFeedDir_e::kShortEdge})
    if (entry.Is(feedDir)) entry.GiveWayToSize(PscPerPageFeedDir, PdFeedDir_e::kAuto);
  GiveUpTrayForSize(entry);
}

bool IsTabPaperFedByWrongEdge(const EntryView& entry) {
  const PdPageSize_e size = entry.Data().pageSize;
  return PdIsTabPaper(size) &&
         entry.Is(PdIsSefTabPaper(size) ? PdFeedDir_e::kLongEdge : PdFeedDir_e::kShortEdge);
}

void ReplaceUnavailableSize(EntryChecker& entry) {
  const PdInstallableOptions* options = entry.Job().Options();
  const PdTargetPaperSize_e size = PdPageSizeToTargetPaperSize(entry.Data().pageSize);
  if (options && IsConstrainedToInstallableOptions(size, *options))
    entry.Edit().value.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile_e::kDeselect);
}

// The entry takes its size from a paper profile, but has none.
bool LacksProfile(const EntryView& entry) {
  return !entry.HasPaperProfile() && entry.Data().pageSizeCode == gc_paperProfileSizeCode;
}

// Each profile is selected in turn, so the last one stays.
void SelectMissingProfile(EntryChecker& entry) {
  const PdPaperProfiles_t* profiles = entry.Job().PrinterData().paperProfiles;
  if (!profiles || !LacksProfile(entry)) return;
  for (const PdPaperProfileData& profile : *profiles)
    if (!profile.excluded)
      entry.Correct(PdCheckPpsPaperSize,
                    [&](PdPerPageEntry_t& edited) { edited.value.SetToPaperProfile(&profile); });
}

void ReplaceTabPaperByPlain(EntryChecker& entry) {
  const PdPageSizes_t* papers = entry.Job().PrinterData().pageSizes;
  if (!papers) return;
  for (const PdPageSizeData& paper : *papers)
    if (paper.pageSize == PdUnTabbifyPageSize(entry.Data().pageSize))
      entry.Correct(PdCheckPpsPaperSize, [&paper](PdPerPageEntry_t& edited) {
        edited.value.pageSizeCode = paper.name.View();
        edited.value.pageSize = paper.pageSize;
        edited.value.width = paper.width;
        edited.value.height = paper.height;
      });
}

}  // namespace

void ApplyPaperSizeRules(EntryChecker& entry) {
  ReplaceUnavailableSize(entry);
  CheckPpsPageSizeConstraints(entry);
  SelectMissingProfile(entry);
  if (IsTabPaperFedByWrongEdge(entry)) entry.Correct(PdFeedDir_e::kAuto);
  if (LacksProfile(entry))
    entry.Correct(PdCheckPpsPaperSize, [](PdPerPageEntry_t& edited) {
      edited.value.pageSizeCode = std::string(gc_sameAsBodySizeCode);
    });

  // These are done to every sheet of the job, and no entry can opt out.
  const PerPageJob& job = entry.Job();
  if (job.Is(PdColorValidation_e::kTrue)) entry.ResolveEntryPaperSizeConstraint(PscColorValidation);
  if (job.IsOn<DtAutoImageAdjustment>())
    entry.ResolveEntryPaperSizeConstraint(PscAutoImageAdjustment);
  if (job.Is(PdFold_e::kMultiLetterFold)) entry.ResolveEntryPaperSizeConstraint(PscMultiLetterFold);
  if (job.Is(PdFold_e::kMultiCenterFold)) entry.ResolveEntryPaperSizeConstraint(PscMultiCenterFold);
}

void ApplyFeedDirRules(EntryChecker& entry) {
  if (IsTabPaperFedByWrongEdge(entry)) ReplaceTabPaperByPlain(entry);
  for (const PdFeedDir_e feedDir : {PdFeedDir_e::kLongEdge, PdFeedDir_e::kShortEdge})
    if (entry.Is(feedDir)) entry.ResolveEntryPaperSizeConstraint(PscPerPageFeedDir);
  CheckPpsPageSizeConstraints(entry);
}
