// The rules of the per-page list, its repetition and chapters. When the list changes, the job gives
// way to its entries.
#include "core/constraints/per_page_cover_output_rules/entry_view.h"
#include "core/constraints/rules.h"
#include "core/record/list_codecs.h"

namespace {

bool IsSizeAllowed(Change change, const EntryView& entry, PdPaperSizeConstraint_e kind) {
  return PdIsPageSizeAllowed(PdGetFinalPageSize(change.Record(), entry.Entry()), kind,
                             change.Options());
}

bool IsFromCoverFeeder(Change change, const EntryView& entry) {
  return entry.IsFromPostInserter() && change.Installed(PdPostInserter_e::kCoverFeeder);
}

bool HasOwnFinishing(const EntryView& entry) { return entry.HasOwnPunch() || entry.HasOwnStaple(); }

// The tray of a perfect binding's cover holds nothing else.
void MoveBinderCoverAside(Change change, const EntryView& entry) {
  using enum PdPerfectBindTray_e;
  if (change.Installed(PdBinder_e::kPerfectBinder) &&
      entry.Tray() == PdConvertTray(change.Get<DtPerfectBindTray>()))
    change.Ensure(entry.Is(PdPPSInputSlot_e::kTray1) ? kTray2 : kTray1);
}

template <PdChoice Choice>
void EndIfFinished(Change change, const EntryView& entry, Choice off) {
  if (entry.Punches()) change.Ensure(off);
  if (entry.Staples()) change.Ensure(off);
}

// The perfect binder and the saddle stitcher take plain sheets that come from the engine.
void EndBookMaking(Change change, const EntryView& entry) {
  EndIfFinished(change, entry, PdPerfectBindMode_e::kNone);
  EndIfFinished(change, entry, PdCrease_e::kOff);
  EndIfFinished(change, entry, PdSlit_e::kOff);
  if (entry.IsTab() || IsFromCoverFeeder(change, entry)) {
    change.Ensure(PdCrease_e::kOff);
    change.Ensure(PdSlit_e::kOff);
  }
  if (entry.IsFromPostInserter() &&
      DoInsertsMissSaddleStitcher(change.Get<DtFold>(), change.Options()))
    change.Ensure(PdFold_e::kNone);
  if (entry.IsTab()) change.Ensure(PdPerfectBindMode_e::kNone);
  if (IsFromCoverFeeder(change, entry)) change.Ensure(PdPerfectBindMode_e::kNone);
}

void ResetBinderCover(Change change, const EntryView& entry) {
  if (!change.Installed<DtBinder>()) return;
  const auto cannotBeBound = [&entry] {
    return entry.Punches() || entry.Staples() || entry.IsTab();
  };
  if (cannotBeBound()) change.Ensure(PdPerfectBindTrim_e::kFalse);
  if (cannotBeBound()) change.Ensure(PdPerfectBindDuplex_e::kFalse);
  if (cannotBeBound())
    change.Ensure<DtPerfectBindTrimSpine>(gc_dfPerfectBindTrimSpine.defaultValue);
}

// Every reason runs the setter, also when an earlier one has ended the fold already.
void EndFold(Change change, const EntryView& entry) {
  using enum PdFold_e;
  if (!change.IsOn<DtFold>() || !change.IsTouchable<DtFold>()) return;
  const auto endIf = [change](bool conflict) {
    if (conflict) change.Set(kNone);
  };
  const bool punchRefusesZFold = HasStreamPunchThatRefusesZFold(change.Options());

  endIf(!change.Is(kZFold) && entry.IsTab());
  endIf(entry.Is(PdPPSPunch_e::kGBCDoubleStreampunch) ||
        (entry.Is(PdPPSPunch_e::kGBCStreampunch) && (!change.Is(kZFold) || punchRefusesZFold)));
  endIf(!change.Is(kZFold) && IsHolePunch(entry.OwnPunch()));
  endIf(!change.Is(kZFold) && entry.Staples());
  endIf(!change.Is(kZFold) && entry.FinishesStapling());
  endIf(change.Is(kMultiLetterFold) && !IsSizeAllowed(change, entry, PscMultiLetterFold));
  endIf(change.Is(kMultiCenterFold) && !IsSizeAllowed(change, entry, PscMultiCenterFold));
}

void EndStreamPunch(Change change, const EntryView& entry) {
  using enum PdPunch_e;
  using Unit = PdMultiHolePunch_e;
  if (!IsStreamPunch(change.Get<DtPunch>()) || !change.IsTouchable<DtPunch>()) return;
  const bool missesZanthe =
      (entry.IsFromPostInserter() && change.Installed(Unit::kZanthe_Folder)) ||
      (IsFromCoverFeeder(change, entry) && HasZanthe(change.Options()));

  if (change.Is(kGBCStreampunch)) {
    if (missesZanthe || (entry.IsFromPostInserter() && change.Installed(Unit::kMultiPunch)))
      change.Set(kNone);
    if (DoesStapleHitStreamPunch(entry.OwnStaple(), kGBCStreampunch, change.Options()))
      change.Set(kNone);
    if (entry.Is(PdPPSPunch_e::kSameAsBody) && entry.Is(PdFeedDir_e::kShortEdge)) change.Set(kNone);
  }
  if (change.Is(kGBCDoubleStreampunch)) {
    if (entry.IsTab()) change.Set(kNone);
    if (missesZanthe) change.Set(kNone);
  }
}

// To end a stapled set at an entry, the job must be stapled.
void StartStapling(Change change) {
  if (change.IsOn<DtStaple>() || !change.Options()) return;
  for (const PdStaple_e staple : {PdStaple_e::k2Staples, PdStaple_e::k2StaplesNormal})
    if (!IsConstrainedToInstallableOptions(staple, *change.Options())) return change.Ensure(staple);
}

void EndRingBinding(Change change, const EntryView& entry) {
  if ((entry.IsFromPostInserter() && DoInsertsMissRingBinder(change.Options())) ||
      HasOwnFinishing(entry) || entry.Is(PdFeedDir_e::kShortEdge))
    change.Ensure(PdRingBinding_e::kFalse);
}

bool IsBinBeforeHolePunch(PdOutputBin_e bin, const PdInstallableOptions* options) {
  if (HasMultiFolder(options) && IsBinBeforeMultiFolder(bin, options)) return true;
  return HasPunchKit(options) &&
         (IsBinOfRelayUnit(bin) || (!HasMultiFolder(options) && IsBinOfStackerOrBinder(bin)));
}

// Whether the entry's sheets need a unit that stands behind the output bin.
bool MissesBin(Change change, const EntryView& entry) {
  const PdOutputBin_e bin = change.Get<DtOutputBin>();
  const PdInstallableOptions* options = change.Options();
  return (entry.IsFromPostInserter() &&
          (IsBinBeforeCoverFeeder(bin, options) || IsBinBeforeMultiFolder(bin, options))) ||
         (IsStreamPunch(entry.OwnPunch()) && IsBinBeforeStreamPunch(bin, options)) ||
         (IsHolePunch(entry.OwnPunch()) && IsBinBeforeHolePunch(bin, options)) ||
         (entry.Staples() && IsBinClosedToStaples(bin)) ||
         (entry.FinishesStapling() && IsBinClosedToStaples(bin) && !IsBinOfRelayUnit(bin));
}

// A job has one pattern of holes.
void AdoptPunch(Change change, const EntryView& entry) {
  if (!change.IsOn<DtPunch>()) return;
  if (entry.HasOwnPunch()) change.Ensure(entry.OwnPunch());
  if (!entry.IsTab()) return;
  for (const PdTrayData& tab : entry.Data().subEntries)
    if (ToJobChoice(tab.punch) != PdPunch_e::kNone) change.Ensure(ToJobChoice(tab.punch));
}

// A sheet in front of the first page takes the place of a front cover.
void ClearFirstPlace(Change change, const EntryView& entry) {
  if (entry.IsFromPostInserter())
    change.Ensure(PdPIFrontCoverTray_e::kNone);
  else
    change.Ensure(PdFrontCoverTray_e::kNone);
  if (change.Installed(PdBinder_e::kPerfectBinder)) change.Ensure(PdPerfectBindTray_e::kPBTray);
  if (change.IsAnyOf(gc_printedCoverModes)) change.Ensure(PdPerfectBindMode_e::kBlank);
  if (IsPdfMode(GetConstraintsMode(change)) && change.IsTouchable<DtPosterPrint>())
    change.Set(PdPosterPrint_e::kOff);
}

void ChooseOutputFace(Change change, const EntryView& entry) {
  if (entry.HasOwnPunch()) change.Replace(PdFaceUp_e::kTrue, PdFaceUp_e::kFalse);
  for (const PdMediaDataConstraint_e kind : {MdcDuplex, MdcSimplexFaceDown})
    if (entry.IsTurnedOver() && !entry.IsMediaAllowed(kind)) change.Ensure(PdFaceUp_e::kTrue);
}

// Both print their patches on every sheet of the job.
void EndMeasuring(Change change, const EntryView& entry) {
  if (change.Is(PdColorValidation_e::kTrue) &&
      (entry.Is(PdPPSInputSlot_e::kAuto) || !entry.IsMediaAllowed(MdcColorValidation) ||
       !IsSizeAllowed(change, entry, PscColorValidation)))
    change.Ensure(PdColorValidation_e::kFalse);
  if (change.IsOn<DtAutoImageAdjustment>() &&
      (!entry.IsMediaAllowed(MdcAutoImageAdjustment) ||
       !IsSizeAllowed(change, entry, PscAutoImageAdjustment)))
    change.Ensure(PdAutoImageAdjustment_e::kOff);
}

// In front of imposed pages a sheet needs a named tray: for a booklet any, otherwise the post
// inserter. This overrides a lock.
void EndImposition(Change change, const EntryView& entry) {
  if (change.Is(PdLayout_e::kBooklet) && entry.Is(PdPPSInputSlot_e::kAuto) && change.Options() &&
      !IsConstrainedToInstallableOptions(PdInputSlot_e::kTray1, *change.Options()))
    change.Set(PdLayout_e::kNone);
  if (change.IsAnyOf(gc_fullSizeNUpLayouts) && entry.IsInsertedFirst() &&
      !entry.IsFromPostInserter())
    change.Set(PdLayout_e::kNone);
}

void GiveWayToEntry(Change change, const EntryView& entry) {
  MoveBinderCoverAside(change, entry);
  EndBookMaking(change, entry);
  ResetBinderCover(change, entry);
  if (entry.HasOwnSides()) change.Replace(PdImposQuality_e::kHigh, PdImposQuality_e::kNormal);
  if (entry.IsTab()) change.Ensure(PdNUpCount_e::k1);
  change.Ensure(PdCollate_e::kSort);
  if (entry.PrintsTwoSided()) change.Ensure(PdSeparation_e::kFalse);

  EndFold(change, entry);
  EndStreamPunch(change, entry);
  if (entry.FinishesStapling()) StartStapling(change);
  if (DoesStapleHitStreamPunch(change.Get<DtStaple>(), entry.OwnPunch(), change.Options()))
    change.Ensure(PdStaple_e::kNone);
  EndRingBinding(change, entry);
  if (change.IsOn<DtOutputBin>() && MissesBin(change, entry)) change.Ensure(PdOutputBin_e::kAuto);
  AdoptPunch(change, entry);

  if (entry.IsInsertedFirst()) ClearFirstPlace(change, entry);
  if (DoInsertsMissStreamPunch(entry.Punch(), change.Options())) {
    change.Ensure(PdPIFrontCoverTray_e::kNone);
    change.Ensure(PdPIBackCoverTray_e::kNone);
  }
  ChooseOutputFace(change, entry);
  EndMeasuring(change, entry);
  if (entry.HasColoredTabText()) change.Replace(PdColorMode_e::kGrayScale, PdColorMode_e::kAuto);
  if (entry.IsTab() && AreRepeatedTabsRefused(change.Context().printerData))
    change.SwitchOff<DtPageSpecificRepeatMode>();
  if (entry.IsFromPostInserter() || HasOwnFinishing(entry))
    change.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  if (IsFromCoverFeeder(change, entry) || HasOwnFinishing(entry))
    change.SwitchOff<DtThirdPartyFinisherMode>();
  EndImposition(change, entry);
}

}  // namespace

template <>
void ApplyRules<DtPageSpecificTrays>(Change change) {
  // Even the tabs that a shifted tab image leaves out have their say.
  PdPerPageList_t entries;
  PdDecodeToList(change.Record().Member<DtPageSpecificTrays>().Bytes(), entries);
  for (const PdPerPageEntry_t& listed : entries) {
    const EntryView entry(change.Record(), change.Options(), listed);
    if (!entry.IsDormant()) GiveWayToEntry(change, entry);
  }
  if (entries.empty()) change.SwitchOff<DtPageSpecificRepeatMode>();
}

template <>
void ApplyRules<DtPageSpecificRepeatMode>(Change change) {
  CheckPpsConstraints(change);
}

// A chapter begins on the front of a new sheet, in a two-sided job that is stacked in reading
// order.
template <>
void ApplyRules<DtChapterMode>(Change change) {
  using enum PdLayout_e;
  const Guarded chapters = change.While(PdChapterMode_e::kTrue);
  chapters.Replace(
      {k2in1, k4in1Horizontal, k4in1Vertical, k2Repeat, k2RepeatReverseLeft, k2RepeatReverseRight,
       k2RepeatReverseTop, k2RepeatReverseBottom, k4Repeat, k8Repeat},
      kNone);
  chapters.SwitchOff<DtSeparation>();
  chapters.Replace(PdDuplex_e::kFalse, PdDuplex_e::kTrue);
  chapters.SwitchOff<DtFaceUp, DtNTo1>();
  ExcludePoster(chapters);
}
