// The repairs that recur in every rule set: of the paper size, the media, the binding side and the
// stamps.
#pragma once

#include "core/constraints/change.h"
#include "core/constraints/predicates/media_constraints.h"
#include "core/constraints/predicates/paper_size_constraints.h"
#include "core/constraints/trials.h"

// Their prefixes say what these are.
using enum PdBestSizeFlags_e;
using enum PdMediaDataConstraint_e;
using enum PdPaperSizeConstraint_e;

// The paper size.

// Whether the final page size, as it is now, suits the kind.
bool IsSizeAllowed(Change change, PdPaperSizeConstraint_e kind);

// Whether the change in progress is about the size of the page, or about the way it is fed.
bool IsLikePageSize(Change change);
bool IsLikePaperDirection(Change change);

// Each of these four steps acts only while the rule holds, the size does not suit the kind and the
// setting that it would move is touchable.
void ReleaseFeedDir(const Guarded& rule, PdPaperSizeConstraint_e kind);
void TurnBindingSide(const Guarded& rule, PdPaperSizeConstraint_e kind);
void ChooseTargetSize(const Guarded& rule, PdPaperSizeConstraint_e kind,
                      PdBestSizeFlags_e candidates);

// The setting gives way only if the job then keeps its sheet.
template <PdChoiceSetting Dt>
void SwitchOffForSize(const Guarded& rule, PdPaperSizeConstraint_e kind) {
  const Change change = rule.Unguarded();
  if (rule.Holds() && change.IsTouchable<Dt>() && change.IsOn<Dt>() &&
      !IsSizeAllowed(change, kind) && !IsConstrainedToPaperSize<Dt>(change))
    change.Clear<Dt>();
}

// Makes the size suit the kind, with the mildest means first.
void ResolvePaperSizeConstraint(const Guarded& rule, PdPaperSizeConstraint_e kind,
                                PdBestSizeFlags_e candidates = PbsStandard);

// The same, but `Dt` gives way before the job is moved to another paper.
template <PdChoiceSetting Dt>
void ApplyPaperSizeConstraint(const Guarded& rule, PdPaperSizeConstraint_e kind,
                              PdBestSizeFlags_e candidates = PbsStandard) {
  ReleaseFeedDir(rule, kind);
  TurnBindingSide(rule, kind);
  SwitchOffForSize<Dt>(rule, kind);
  ChooseTargetSize(rule, kind, candidates);
}

// Sets the target paper size with no test. A custom size needs one in the printer's list, or
// nothing is set.
void SetBestTargetSize(Change change, PdPaperSizeConstraint_e kind, PdBestSizeFlags_e candidates);

// The media.

// Whether the media in use suits the kind.
bool IsMediaAllowed(Change change, PdMediaDataConstraint_e kind);

// Whether the change in progress is about the media of the tray in use.
bool MediaDataForCurrentTrayChanged(Change change);

// Clears the ten settings of the profile with no test.
void ClearMainPaperProfile(Change change);

// Whether a profile is selected that brings its own size and feed direction.
bool HasSizedProfile(Change change);
bool HasTouchableSizedProfile(Change change);

// Clears the profile, and says so, if one is selected and touchable and the tray's own media suits
// the kind.
bool DropProfileIfTrayWillDo(Change change, PdMediaDataConstraint_e kind);

// Finds media that suit the kind: the tray's own in place of the profile's, or else whatever the
// printer picks.
void MoveToAllowedMedia(Change change, PdMediaDataConstraint_e kind);

// If the rule holds and the media does not suit the kind, a setting gives way to `fallback`. If it
// is locked the paper changes instead, unless the paper is just what the user is choosing.
template <PdChoice Choice>
void ResolveMediaDataConstraint(const Guarded& rule, PdMediaDataConstraint_e kind,
                                Choice fallback) {
  const Change change = rule.Unguarded();
  if (!rule.Holds() || IsMediaAllowed(change, kind)) return;
  if (change.IsTouchable<PdSettingOf<Choice>>() || !change.IsTouchable<DtInputSlot>() ||
      MediaDataForCurrentTrayChanged(change))
    change.Set(fallback);
  else
    MoveToAllowedMedia(change, kind);
}

// The same for a setting that gives way by being switched off.
template <PdChoiceSetting Dt>
void ApplyMediaDataConstraint(const Guarded& rule, PdMediaDataConstraint_e kind) {
  ResolveMediaDataConstraint(rule, kind, typename Dt::Value_t{});
}

// The binding side.

// Finishing along an edge ties the feed direction to the binding side. If the two disagree, the
// first of these frees the feed direction and the second turns the binding.
void FreeFeedDirForBindingSide(Change change);
void TurnBindingToFeedDir(Change change);

// The feed direction gives way, unless a paper profile fixes it.
void ApplyBindingSideConstraint(Change change);

// A booklet or an adhesive binding is bound along the long edge of its pages.
bool IsBookBoundOnWrongEdge(Change change);
void TurnBindingToBookSpine(Change change);

// What many settings exclude alike.

// Both covers from the post inserter, if one is installed.
void ExcludePostInserterCovers(const Guarded& rule);

// Posters have rules only in a PDF mode.
void ExcludePoster(const Guarded& rule);

// The stamps.

// For a job that is no book: only the pages of a book have an outer edge.
void ExcludeStampsOnOutside(const Guarded& loose);

// Not every controller can put all three stamps on a reversed copy. Where the two `Kept` are on,
// the third goes, even if it is locked.
template <PdChoiceSetting... Kept>
void LimitStampsOnReversedRepeat(Change change, PdChoice auto thirdOff) {
  using enum PdLayout_e;
  if (change.Options() && !change.Installed(PdNo2RRStampConstraints_e::kInstalled) &&
      change.IsAnyOf(
          {k2RepeatReverseLeft, k2RepeatReverseRight, k2RepeatReverseTop, k2RepeatReverseBottom}) &&
      (change.IsOn<Kept>() && ...))
    change.Force(thirdOff);
}
