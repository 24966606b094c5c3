#include "core/constraints/repairs.h"

#include "core/paper/binding.h"
#include "core/paper/media.h"
#include "core/paper/tray_settings.h"

namespace {

template <class... Dt>
bool IsAnyLocked(Change change) {
  return (change.IsLocked<Dt>() || ...);
}

// `property` is as it was before the tray was changed.
template <PdChoice Choice>
void ClearIfForbidden(Change change, Choice property, PdMediaDataConstraint_e kind) {
  if (property != Choice{} && !PdIsMediaDataAllowed(PdMediaData(property), kind, change.Options()))
    change.Set(Choice{});
}

// The bound edge must run across the paper path: the top of a portrait sheet if it is fed short
// edge first, and a side if it is fed long edge first.
bool DoesFeedDirOpposeBinding(const PdFinalPageSize& size) {
  using enum PdFeedDir_e;
  if (!size.bindingSideRelevant || (size.feedDir != kShortEdge && size.feedDir != kLongEdge) ||
      size.orientation == PdOrientation_e::kNotSet)
    return false;
  const bool needsTop =
      (size.feedDir == kShortEdge) == (size.orientation == PdOrientation_e::kPort);
  return needsTop != (size.binding == PdBinding_e::kTop);
}

void TurnBinding(Change change) {
  if (change.IsTouchable<DtBinding>()) change.Set(PdGetBestOtherBindingSide(change.Record()));
}

}  // namespace

bool IsSizeAllowed(Change change, PdPaperSizeConstraint_e kind) {
  return PdIsPageSizeAllowed(PdGetFinalPageSize(change.Record()), kind, change.Options());
}

bool IsLikePageSize(Change change) {
  return IsAnyLocked<DtPageSize, DtTargetPaperSize, DtOrientation, DtCustomPageSizeWidth,
                     DtCustomPageSizeHeight, DtCustomTargetPaperSizeWidth,
                     DtCustomTargetPaperSizeHeight>(change);
}

bool IsLikePaperDirection(Change change) {
  return !change.IsTouchable<DtBinding>() || !change.IsTouchable<DtFeedDir>();
}

void ReleaseFeedDir(const Guarded& rule, PdPaperSizeConstraint_e kind) {
  const Change change = rule.Unguarded();
  if (!rule.Holds() || !change.IsTouchable<DtFeedDir>() || change.Is(PdFeedDir_e::kAuto)) return;
  const PdFinalPageSize size = PdGetFinalPageSize(change.Record());
  if (PdGetAllowedFeedingDirection(size).IsSet(PdAllowedFeedDir_e::kAllowAll) &&
      !PdIsPageSizeAllowed(size, kind, change.Options()) &&
      IsFeedDirAllowed(change, PdFeedDir_e::kAuto, kind))
    change.Set(PdFeedDir_e::kAuto);
}

void TurnBindingSide(const Guarded& rule, PdPaperSizeConstraint_e kind) {
  const Change change = rule.Unguarded();
  if (!rule.Holds() || !change.IsTouchable<DtBinding>() || IsSizeAllowed(change, kind)) return;
  const PdBinding_e otherSide = PdGetBestOtherBindingSide(change.Record());
  if (IsBindingAllowed(change, otherSide, kind)) change.Set(otherSide);
}

void ChooseTargetSize(const Guarded& rule, PdPaperSizeConstraint_e kind,
                      PdBestSizeFlags_e candidates) {
  const Change change = rule.Unguarded();
  if (rule.Holds() && !IsLikePageSize(change) && !IsSizeAllowed(change, kind))
    SetBestTargetSize(change, kind, candidates);
}

void ResolvePaperSizeConstraint(const Guarded& rule, PdPaperSizeConstraint_e kind,
                                PdBestSizeFlags_e candidates) {
  ReleaseFeedDir(rule, kind);
  TurnBindingSide(rule, kind);
  ChooseTargetSize(rule, kind, candidates);
}

void SetBestTargetSize(Change change, PdPaperSizeConstraint_e kind, PdBestSizeFlags_e candidates) {
  const PdTargetPaperSize_e target = GetBestMatchingTargetPaperSize(change, candidates, kind);
  if (target == PdTargetPaperSize_e::kCustom) {
    const PdPageSizeData* paper =
        FindPageSize(change.PrinterData().pageSizes, PdPageSize_e::kCustom);
    if (!paper) return;
    change.Set<DtCustomTargetPaperSizeWidth>(
        MvConvertFactor(paper->width, gc_paperUnitFactor, gc_recordUnitFactor));
    change.Set<DtCustomTargetPaperSizeHeight>(
        MvConvertFactor(paper->height, gc_paperUnitFactor, gc_recordUnitFactor));
    change.Set(paper->fromEngine == PdPageSizeType_e::kFromEngine
                   ? PdTargetPaperSizeType_e::kFromEngine
                   : PdTargetPaperSizeType_e::kNotFromEngine);
    change.Set<DtTargetPaperSizeName>(paper->name.View().data());
  }
  change.Set(target);
}

bool IsMediaAllowed(Change change, PdMediaDataConstraint_e kind) {
  return PdIsMediaDataAllowed(PdGetCurrentMediaData(change.Record()), kind, change.Options());
}

bool MediaDataForCurrentTrayChanged(Change change) {
  if (change.Get<DtInputSlot>() > PdInputSlot_e::kMBT) return false;
  return VisitTray(PdConvertTray(change.Get<DtInputSlot>()), [&]<class Tray>() {
    return IsAnyLocked<typename Tray::MediaType, typename Tray::MediaWeight,
                       typename Tray::MediaColor, typename Tray::MediaPrepunched>(change);
  });
}

void ClearMainPaperProfile(Change change) {
  change.Clear<DtMainPaperProfileIndex, DtMainPaperProfileFeedDir, DtMainPaperProfileMediaType,
               DtMainPaperProfileMediaWeight, DtMainPaperProfileMediaColor,
               DtMainPaperProfileCustomMediaColorName, DtMainPaperProfileMediaPrepunched,
               DtMainPaperProfileWidth, DtMainPaperProfileHeight, DtMainPaperProfileSize>();
}

bool HasSizedProfile(Change change) {
  return change.IsOn<DtMainPaperProfileIndex>() &&
         !PdIsPaperProfileWithoutPageSize(PaperProfileType_e::kMain, change.Record());
}

bool HasTouchableSizedProfile(Change change) {
  return HasSizedProfile(change) && change.IsTouchable<DtMainPaperProfileIndex>();
}

bool DropProfileIfTrayWillDo(Change change, PdMediaDataConstraint_e kind) {
  const bool willDo =
      change.IsOn<DtMainPaperProfileIndex>() && change.IsTouchable<DtMainPaperProfileIndex>() &&
      PdIsMediaDataAllowed(
          PdGetCurrentMediaData(change.Record(), GetCurrentMediaDataMode_e::kTrayOnly), kind,
          change.Options());
  if (willDo) ClearMainPaperProfile(change);
  return willDo;
}

void MoveToAllowedMedia(Change change, PdMediaDataConstraint_e kind) {
  if (DropProfileIfTrayWillDo(change, kind)) return;

  const PdMediaData media = PdGetMediaData(PdUniversalTray_e::kAuto, change.Record());
  if (!change.Is(PdInputSlot_e::kAuto)) change.Set(PdInputSlot_e::kAuto);
  if (PdIsMediaDataAllowed(media, kind, change.Options())) return;
  ClearIfForbidden(change, media.mediaType, kind);
  ClearIfForbidden(change, media.mediaWeight, kind);
  ClearIfForbidden(change, media.mediaColor, kind);
  ClearIfForbidden(change, media.prepunched, kind);
}

void FreeFeedDirForBindingSide(Change change) {
  const PdFinalPageSize size = PdGetFinalPageSize(change.Record());
  if (DoesFeedDirOpposeBinding(size)) change.Replace(size.feedDir, PdFeedDir_e::kAuto);
}

void TurnBindingToFeedDir(Change change) {
  if (DoesFeedDirOpposeBinding(PdGetFinalPageSize(change.Record()))) TurnBinding(change);
}

void ApplyBindingSideConstraint(Change change) {
  if (change.IsOn<DtMainPaperProfileIndex>())
    TurnBindingToFeedDir(change);
  else
    FreeFeedDirForBindingSide(change);
}

bool IsBookBoundOnWrongEdge(Change change) {
  if (!change.IsAnyOf({PdLayout_e::kBooklet, PdLayout_e::kAdhBinding})) return false;
  const bool turned =
      change.Is(PdLayout_e::kBooklet) && PdDoesNUpTurnSheet(change.Get<DtNUpCount>());
  const bool needsTop = change.Is(PdOrientation_e::kLand) != turned;
  return needsTop != change.Is(PdBinding_e::kTop);
}

void TurnBindingToBookSpine(Change change) {
  if (IsBookBoundOnWrongEdge(change)) TurnBinding(change);
}

void ExcludePostInserterCovers(const Guarded& rule) {
  if (rule.Unguarded().Installed<DtPostInserter>())
    rule.SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray>();
}

void ExcludePoster(const Guarded& rule) {
  if (IsPdfMode(GetConstraintsMode(rule.Unguarded()))) rule.SwitchOff<DtPosterPrint>();
}

void ExcludeStampsOnOutside(const Guarded& loose) {
  loose.SwitchOff<DtDatePrintOnOutside, DtPageNumberingPrintOnOutside,
                  DtSetNumberingPrintOnOutside>();
}
