// The check of the per-page entries after a change of the job: here the entries give way.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/constraints/per_page_cover_output_rules/entry_checker.h"
#include "core/constraints/rules.h"
#include "core/record/list_codecs.h"

namespace {

constexpr auto sc_bodyPunch = PdPPSPunch_e::kSameAsBody;
constexpr auto sc_bodyStaple = PdPPSStaple_e::kSameAsBody;
constexpr auto sc_bodyPrintType = PdPPSPrintType_e::kSameAsBody;

void LeavePostInserter(EntryChecker& entry) {
  if (entry.IsFromPostInserter()) entry.Correct(PdPPSInputSlot_e::kAuto);
}

// Sheets from the post inserter of a multi folder may stay.
void LeaveCoverFeeder(EntryChecker& entry) {
  if (entry.Job().Installed(PdPostInserter_e::kCoverFeeder)) LeavePostInserter(entry);
}

// These two also write to an entry that follows a stapled or punched body already. The list is then
// stored again, and the job gives way to it.
void StopStapling(EntryChecker& entry) {
  if (entry.Staples()) entry.Correct(sc_bodyStaple);
}

void StopPunching(EntryChecker& entry) {
  if (entry.Punches()) entry.Correct(sc_bodyPunch);
}

void DropOwnStaple(EntryChecker& entry) {
  if (entry.HasOwnStaple()) entry.Correct(sc_bodyStaple);
}

void DropOwnPunch(EntryChecker& entry) {
  if (entry.HasOwnPunch()) entry.Correct(sc_bodyPunch);
}

void DropFinishStapling(EntryChecker& entry) {
  if (entry.FinishesStapling()) entry.Correct(PdPPSFinishStapling_e::kOff);
}

void SuitBooklet(EntryChecker& entry) {
  StopStapling(entry);
  StopPunching(entry);
  if (entry.Data().GetMultiInsertionCount() > 1 && !entry.IsFromPostInserter())
    entry.CorrectSheetCount(1);
  if (entry.Is(PdPPSInputSlot_e::kAuto) && entry.Job().HasTray1())
    entry.Correct(PdPPSInputSlot_e::kTray1);
}

void SuitFold(EntryChecker& entry) {
  if (entry.Job().hasClosingFold) {
    DropOwnPunch(entry);
    DropOwnStaple(entry);
  } else if (entry.AsksFor(PdPunch_e::kGBCDoubleStreampunch) ||
             (entry.AsksFor(PdPunch_e::kGBCStreampunch) &&
              HasStreamPunchThatRefusesZFold(entry.Job().Options()))) {
    entry.Correct(sc_bodyPunch);
  }
}

// A job has one pattern of holes.
void SuitPunch(EntryChecker& entry) {
  const PdPunch_e punch = entry.Job().Get<DtPunch>();
  const auto differs = [punch](const PdTrayData& sheet) {
    return ToJobChoice(sheet.punch) != PdPunch_e::kNone && ToJobChoice(sheet.punch) != punch;
  };
  if (differs(entry.Data())) entry.Correct(ToEntryChoice(punch));
  if (entry.IsTab() && std::ranges::any_of(entry.Data().subEntries, differs))
    for (PdTrayData& tab : entry.Edit().value.subEntries)
      if (differs(tab)) tab.punch = ToEntryChoice(punch);

  const auto hitsHoles = [&] {
    return DoesStapleHitStreamPunch(entry.Staple(), punch, entry.Job().Options());
  };
  if (entry.StaplesTwice() && hitsHoles()) entry.Correct(sc_bodyStaple);
  if (entry.StaplesOnce() && hitsHoles()) entry.Correct(sc_bodyStaple);
}

void BlackenTabTexts(EntryChecker& entry) {
  if (!entry.IsTab() || !entry.HasColoredTabText()) return;
  PdTrayData& data = entry.Edit().value;
  data.tabData.textColor = PdTPPSTabTextColor_e::kBlack;
  for (PdTrayData& tab : data.subEntries) tab.tabData.textColor = PdTPPSTabTextColor_e::kBlack;
}

// For sheets that end in the perfect binder, or are creased or slit in the saddle stitcher.
void KeepFromLaterUnits(EntryChecker& entry) {
  LeaveCoverFeeder(entry);
  StopStapling(entry);
  StopPunching(entry);
}

void SuitPerfectBinding(EntryChecker& entry) {
  if (entry.Tray() == PdConvertTray(entry.Job().Get<DtPerfectBindTray>()))
    entry.Correct(PdPPSInputSlot_e::kAuto);
  KeepFromLaterUnits(entry);
}

void SuitOutputBin(EntryChecker& entry) {
  const PerPageJob& job = entry.Job();
  const PdOutputBin_e bin = job.Get<DtOutputBin>();
  const PdInstallableOptions* options = job.Options();

  if (entry.IsFromPostInserter()) {
    if (IsBinBeforeCoverFeeder(bin, options)) entry.Correct(PdPPSInputSlot_e::kAuto);
    if (IsBinBeforeMultiFolder(bin, options)) entry.Correct(PdPPSInputSlot_e::kAuto);
  }
  if (IsStreamPunch(entry.OwnPunch()) && IsBinBeforeStreamPunch(bin, options))
    entry.Correct(sc_bodyPunch);
  if (IsBinClosedToStaples(bin)) {
    DropOwnStaple(entry);
    DropFinishStapling(entry);
  }
  if (IsHolePunch(entry.OwnPunch())) {
    if (HasMultiFolder(options) && HasPunchKit(options) && IsBinOfStackerOrBinder(bin))
      entry.Correct(sc_bodyPunch);
    if (HasMultiFolder(options) && IsBinBeforeMultiFolder(bin, options))
      entry.Correct(sc_bodyPunch);
    if (HasPunchKit(options) && IsBinOfRelayUnit(bin)) entry.Correct(sc_bodyPunch);
  }
}

// The ring binder punches for itself, along the long edge.
void SuitRingBinding(EntryChecker& entry) {
  if (DoInsertsMissRingBinder(entry.Job().Options())) LeavePostInserter(entry);
  DropOwnPunch(entry);
  DropOwnStaple(entry);
  if (entry.Is(PdFeedDir_e::kShortEdge)) entry.Correct(PdFeedDir_e::kLongEdge);
}

void SuitPostInserterCovers(EntryChecker& entry) {
  const PerPageJob& job = entry.Job();
  if ((job.IsOn<DtPIFrontCoverTray>() || job.IsOn<DtPIBackCoverTray>()) &&
      DoInsertsMissStreamPunch(entry.Punch(), job.Options()))
    entry.Correct(sc_bodyPunch);
  if (job.IsOn<DtPIFrontCoverTray>() && entry.IsInsertedFirst()) LeavePostInserter(entry);
}

// The colour patches are measured on a known paper, so the tray cannot be left to the printer.
void SuitColorValidation(EntryChecker& entry) {
  if (!entry.Is(PdPPSInputSlot_e::kAuto) && entry.IsMediaAllowed(MdcColorValidation)) return;
  const PdInputSlot_e slot =
      PdGetFirstAvailableInputSlotForColorValidation(entry.Job().Record(), entry.Job().Options());
  if (slot != PdInputSlot_e::kNotSet) entry.Correct(PdConvertTray(PdConvertTray(slot)));
}

void SuitImageAdjustment(EntryChecker& entry) {
  using enum PdPPSInputSlot_e;
  if (!entry.IsMediaAllowed(MdcAutoImageAdjustment))
    entry.Correct(entry.Is(kAuto) ? kTray1 : kAuto);
}

void SuitThirdPartyFinishers(EntryChecker& entry) {
  if (entry.Job().Is(PdThirdPartyFinisherMiddleMode_e::kTrue)) {
    LeavePostInserter(entry);
    StopPunching(entry);
    DropOwnStaple(entry);
  }
  if (entry.Job().Is(PdThirdPartyFinisherMode_e::kTrue)) {
    LeaveCoverFeeder(entry);
    StopPunching(entry);
    DropOwnStaple(entry);
  }
}

void SuitEnvelopes(EntryChecker& entry) {
  if (!entry.Is(sc_bodyStaple)) entry.Correct(sc_bodyStaple);
  if (!entry.Is(sc_bodyPunch)) entry.Correct(sc_bodyPunch);
  DropFinishStapling(entry);
}

// Without the printer's list there is no telling which profiles it has.
void DropUnknownProfile(EntryChecker& entry) {
  const PdPaperProfiles_t* profiles = entry.Job().PrinterData().paperProfiles;
  if (entry.HasPaperProfile() && profiles && !profiles->find(entry.Data().paperProfileId))
    entry.Correct(PdCheckPpsPaperSize, [](PdPerPageEntry_t& edited) {
      edited.value.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile_e::kDeselect);
    });
}

void SuitJob(EntryChecker& entry) {
  const PerPageJob& job = entry.Job();
  const PdInstallableOptions* options = job.Options();

  if (job.Is(PdLayout_e::kBooklet)) SuitBooklet(entry);
  if (job.Is(PdFaceUp_e::kTrue)) StopPunching(entry);
  if (job.IsOn<DtPosterPrint>() && IsPdfMode(job.PrinterData().constraintsMode) &&
      entry.IsInsertedFirst())
    entry.Correct(sc_bodyPrintType);
  if (job.IsOn<DtFold>()) SuitFold(entry);
  if (job.IsOn<DtPunch>()) SuitPunch(entry);
  if (!job.IsOn<DtStaple>() || job.hasClosingFold) DropFinishStapling(entry);
  if (job.Is(PdColorMode_e::kGrayScale)) BlackenTabTexts(entry);
  if (DoInsertsMissSaddleStitcher(job.Get<DtFold>(), options)) LeavePostInserter(entry);
  if (job.IsOn<DtPerfectBindMode>()) SuitPerfectBinding(entry);
  if (job.IsOn<DtCrease>()) KeepFromLaterUnits(entry);
  if (job.IsOn<DtSlit>()) KeepFromLaterUnits(entry);
  if (DoesStapleHitStreamPunch(job.Get<DtStaple>(), entry.Punch(), options))
    entry.Correct(sc_bodyPunch);
  if (job.IsOn<DtOutputBin>()) SuitOutputBin(entry);
  if (job.Is(PdSeparation_e::kTrue) && entry.Is(PdPPSPrintType_e::kPrintDoubleSided))
    entry.Correct(sc_bodyPrintType);
  if (job.Is(PdRingBinding_e::kTrue)) SuitRingBinding(entry);
  if (DoInsertsMissStreamPunch(job.Get<DtPunch>(), options)) LeavePostInserter(entry);
  SuitPostInserterCovers(entry);
  if (job.Is(PdColorValidation_e::kTrue)) SuitColorValidation(entry);
  if (job.IsOn<DtAutoImageAdjustment>()) SuitImageAdjustment(entry);
  SuitThirdPartyFinishers(entry);
  if (job.Is(PdImposQuality_e::kHigh) && entry.HasOwnSides()) entry.Correct(sc_bodyPrintType);
  if (job.printsOnEnvelopes) SuitEnvelopes(entry);
  if (entry.IsInsertedFirst() && !entry.IsFromPostInserter() && job.HasPostInserter() &&
      job.IsAnyOf(gc_fullSizeNUpLayouts))
    entry.Correct(job.postInserterSlot);
  DropUnknownProfile(entry);
}

// Says whether anything was written.
bool CorrectEntry(const PerPageJob& job, PdPerPageEntry_t& entry) {
  EntryChecker checker(job, entry);
  if (checker.IsDormant()) return false;
  SuitJob(checker);
  return PdCheckInnerPpsConstraints(job, entry, PdCheckPpsAll) || checker.HasChanged();
}

// Whether the place in front of the first page is taken by a cover, or no tray can feed it.
bool IsFirstPlaceBarred(const PerPageJob& job, const EntryView& entry) {
  const bool hasBinderCover =
      job.Installed(PdBinder_e::kPerfectBinder) &&
      (!job.Is(PdPerfectBindTray_e::kPBTray) || job.IsAnyOf(gc_printedCoverModes));
  return hasBinderCover || (job.IsOn<DtFrontCoverTray>() && !entry.IsFromPostInserter()) ||
         (job.IsAnyOf(gc_fullSizeNUpLayouts) && job.Options() && !job.HasPostInserter());
}

bool IsBeyondRepair(Change change, const PerPageJob& job, const EntryView& entry) {
  if (entry.IsInsertedFirst()) return IsFirstPlaceBarred(job, entry);
  return entry.IsTab() && job.Is(PdPageSpecificRepeatMode_e::kOn) &&
         AreRepeatedTabsRefused(change.Context().printerData) && !entry.IsDormant();
}

// Nothing if no rule has fired. Nor if the corrected entries, which can be longer than they were,
// outgrow the block: to cut the list short would lose entries.
std::optional<std::vector<std::uint8_t>> GetCorrectedBlock(Change change) {
  const PerPageJob job(change);
  PdPerPageList_t entries = PdGetPerPageEntries(job.Record());
  bool fired = false;
  for (PdPerPageEntry_t& entry : entries) fired |= CorrectEntry(job, entry);
  const auto erased = std::erase_if(entries, [&](const PdPerPageEntry_t& entry) {
    return IsBeyondRepair(change, job, EntryView(job.Record(), job.Options(), entry));
  });
  if (!fired && erased == 0) return std::nullopt;

  std::vector<std::uint8_t> block(DtPageSpecificTrays::sc_size);
  if (!PdEncodeFromList(entries, block)) return std::nullopt;
  return block;
}

}  // namespace

void CheckPpsConstraints(Change change) {
  const PdCoreData& record = change.Record();
  if (PdGetCount(record.Member<DtPageSpecificTrays>()) == 0 ||
      !change.IsTouchable<DtPageSpecificTrays>() || !PdArePerPageSettingsGenerallyAllowed(record))
    return;
  if (const auto block = GetCorrectedBlock(change)) change.Set<DtPageSpecificTrays>(block->data());
}
