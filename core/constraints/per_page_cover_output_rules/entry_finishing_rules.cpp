// The rules of a per-page entry's punch and staple.
#include <span>

#include "core/constraints/per_page_cover_output_rules/entry_rules.h"

namespace {

// An entry that is to go without follows the body if it can.
PdPPSPunch_e NoPunch(const PerPageJob& job) {
  return job.IsOn<DtPunch>() ? PdPPSPunch_e::kNone : PdPPSPunch_e::kSameAsBody;
}

PdPPSStaple_e NoStaple(const PerPageJob& job) {
  return job.IsOn<DtStaple>() ? PdPPSStaple_e::kNone : PdPPSStaple_e::kSameAsBody;
}

// A choice that the printer lacks becomes its nearest relative, or else follows the body.
template <class Choice>
void ReplaceUnavailable(EntryChecker& entry, const std::vector<Choice>& unavailable,
                        Choice relative) {
  if (contains(unavailable, entry.Data().*EntryFieldOf(relative)))
    entry.Store(contains(unavailable, relative) ? Choice::kSameAsBody : relative);
}

void ReplaceUnavailablePunch(EntryChecker& entry) {
  using enum PdPPSPunch_e;
  const PdPPSPunch_e relative = entry.Is(k3Holes)   ? k4Holes
                                : entry.Is(k4Holes) ? k3Holes
                                                    : kSameAsBody;
  ReplaceUnavailable(entry, entry.Job().unavailablePunches, relative);
}

void ReplaceUnavailableStaple(EntryChecker& entry) {
  using enum PdPPSStaple_e;
  const PdPPSStaple_e relative = entry.IsAnyOf({k1StapleLeft, k1StapleRight}) ? k1Staple
                                 : entry.Is(k1Staple)                         ? k1StapleLeft
                                                                              : kSameAsBody;
  ReplaceUnavailable(entry, entry.Job().unavailableStaples, relative);
}

bool DoesStapleHitHoles(const EntryChecker& entry) {
  const bool hitsInnerHoles =
      entry.AsksFor(PdPunch_e::k4Holes) && entry.Job().Installed(PdPunchUnit_e::kKit4Holes) &&
      (entry.AsksFor(PdStaple_e::k2StaplesNormal) || entry.AsksFor(PdStaple_e::k2StaplesNarrow));
  return hitsInnerHoles ||
         DoesStapleHitStreamPunch(entry.Staple(), entry.Punch(), entry.Job().Options());
}

// Whichever of punch and staple has just changed stays, and the other becomes `off`.
template <class Choice>
void ReconcileStapleAndPunch(EntryChecker& entry, Choice off) {
  if (!entry.Staples()) {
    if (entry.FinishesStapling()) entry.Correct(PdPPSFinishStapling_e::kOff);
  } else if (DoesStapleHitHoles(entry)) {
    entry.Correct(off);
  }
}

void SuitSizeToPunches(EntryChecker& entry, std::span<const PunchLimits> punches) {
  for (const PunchLimits& limits : punches)
    if (entry.AsksFor(limits.punch)) entry.ResolveEntryPaperSizeConstraint(limits.size);
}

void SuitMediaToPunches(EntryChecker& entry, std::span<const PunchLimits> punches) {
  for (const PunchLimits& limits : punches)
    if (entry.AsksFor(limits.punch))
      entry.ResolveEntryMediaDataConstraint(limits.media, NoPunch(entry.Job()));
}

void SuitSizeToStaplesBesideHoles(EntryChecker& entry) {
  const auto suit = [&entry](PdPaperSizeConstraint_e threeHoles,
                             PdPaperSizeConstraint_e fourHoles) {
    if (entry.AsksFor(PdPunch_e::k3Holes)) entry.ResolveEntryPaperSizeConstraint(threeHoles);
    if (entry.AsksFor(PdPunch_e::k4Holes)) entry.ResolveEntryPaperSizeConstraint(fourHoles);
  };
  if (entry.StaplesOnce()) suit(PscStaple1Punch3Holes, PscStaple1Punch4Holes);
  if (entry.StaplesTwice()) suit(PscStaple2Punch3Holes, PscStaple2Punch4Holes);
}

void SuitSizeToStaples(EntryChecker& entry, Choices<PdStaple_e> staples,
                       PdPaperSizeConstraint_e kind) {
  for (const PdStaple_e staple : staples)
    if (entry.AsksFor(staple)) entry.ResolveEntryPaperSizeConstraint(kind);
}

}  // namespace

void SuitMediaToPunch(EntryChecker& entry) {
  if (!entry.Punches()) return;
  SuitMediaToPunches(entry, gc_holePunchLimits);
  SuitMediaToPunches(entry, gc_streamPunchLimits);
}

void SuitMediaToStaple(EntryChecker& entry) {
  if (!entry.Staples()) return;
  for (const PdStaple_e staple : gc_staples)
    if (entry.AsksFor(staple))
      entry.ResolveEntryMediaDataConstraint(MdcStaple, NoStaple(entry.Job()));
}

void ApplyPunchRules(EntryChecker& entry) {
  const PerPageJob& job = entry.Job();
  ReplaceUnavailablePunch(entry);
  ReconcileStapleAndPunch(entry, NoStaple(job));
  if (!entry.Punches()) return;

  for (const PdPunch_e punch : gc_streamPunches)
    if (entry.AsksFor(punch) && entry.IsFromPostInserter() &&
        DoInsertsMissStreamPunch(punch, job.Options()))
      entry.Correct(PdPPSInputSlot_e::kAuto);
  if (entry.AsksFor(PdPunch_e::kGBCDoubleStreampunch) && entry.IsTab())
    entry.Force(PdPPSPrintType_e::kSameAsBody);

  SuitSizeToPunches(entry, gc_holePunchLimits);
  SuitSizeToStaplesBesideHoles(entry);
  SuitSizeToPunches(entry, gc_streamPunchLimits);
  SuitMediaToPunch(entry);
}

void ApplyStapleRules(EntryChecker& entry) {
  ReplaceUnavailableStaple(entry);
  ReconcileStapleAndPunch(entry, NoPunch(entry.Job()));
  if (!entry.Staples()) return;

  SuitSizeToStaples(entry, gc_sizeLimitedStaples, PscStaple);
  SuitSizeToStaplesBesideHoles(entry);
  if (entry.Job().Is(PdFold_e::kZFold)) SuitSizeToStaples(entry, gc_staples, PscZFoldStaple);
  SuitMediaToStaple(entry);
}

// An entry that ends a stapled set has to be stapled with it.
void ApplyFinishStaplingRules(EntryChecker& entry) {
  if (!entry.FinishesStapling()) return;
  if (!entry.Job().canStaple) {
    entry.Store(PdPPSFinishStapling_e::kOff);
    return;
  }
  if (entry.Is(PdPPSPunch_e::kGBCDoubleStreampunch)) entry.Correct(PdPPSPunch_e::kSameAsBody);
  if (entry.Is(PdPPSStaple_e::kNone)) entry.Correct(PdPPSStaple_e::kSameAsBody);
}
