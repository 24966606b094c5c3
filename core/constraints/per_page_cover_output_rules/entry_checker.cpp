#include "core/constraints/per_page_cover_output_rules/entry_checker.h"

#include "core/constraints/per_page_cover_output_rules/entry_rules.h"

namespace {

struct FieldRules {
  PdCheckPpsConstraints_e code;
  void (*apply)(EntryChecker&);
};

// In the order in which a check of all fields runs them.
constexpr FieldRules sc_fieldRules[] = {
    {PdCheckPpsPrintType, ApplyPrintTypeRules},
    {PdCheckPpsInputSlot, ApplyInputSlotRules},
    {PdCheckPpsMultipleInsertions, ApplySheetCountRules},
    {PdCheckPpsPageRanges, ApplyPageRangeRules},
    {PdCheckPpsPaperSize, ApplyPaperSizeRules},
    {PdCheckPpsFeedDir, ApplyFeedDirRules},
    {PdCheckPpsPunch, ApplyPunchRules},
    {PdCheckPpsStaple, ApplyStapleRules},
    {PdCheckPpsFinishStapling, ApplyFinishStaplingRules},
};

PdFinalPageSize FedBy(PdFeedDir_e feedDir, PdFinalPageSize size) {
  size.feedDir = feedDir;
  return size;
}

}  // namespace

PerPageJob::PerPageJob(Change change)
    : Change(change),
      bodySize(PdGetFinalPageSize(Record())),
      printsOnEnvelopes(PdGetCurrentMediaData(Record()).mediaType == PdMediaTypeAuto_e::kEnvelope),
      hasClosingFold(HasClosingFold(change)),
      canStaple(PdIsStapleAllowed(Options())) {
  if (!Options()) return;
  PdGetInstallableOptionsConstrainedInputSlots(*Options(), unavailableTrays);
  postInserterSlot = PdConvertTray(PdGetFirstAvailablePostInserter(
      *Options(), &unavailableTrays, GetFirstAvailablePostInserter_e::kAsCoverTray));
  PdGetInstallableOptionsConstrainedPunch(*Options(), unavailablePunches);
  PdGetInstallableOptionsConstrainedStaple(*Options(), Record(), unavailableStaples);
}

void EntryChecker::CheckInnerPpsConstraints(PdCheckPpsConstraints_e code) {
  const Codes_t outerStack = checkStack_;
  checkStack_ |= Bit(code);
  const PdCheckPpsConstraints_e field = code == PdCheckPpsCode12 ? PdCheckPpsPrintType : code;
  for (const FieldRules& rules : sc_fieldRules)
    if (field == rules.code || field == PdCheckPpsAll) rules.apply(*this);
  checkStack_ = outerStack;
}

void EntryChecker::ResolveEntryPaperSizeConstraint(PdPaperSizeConstraint_e kind) {
  using enum PdFeedDir_e;
  if (Suits(Size(), kind)) return;
  if (IsFree(PdCheckPpsFeedDir) && Size().feedDir != kAuto && Suits(FedBy(kAuto, Size()), kind)) {
    Force(kAuto);
    if (Suits(Size(), kind)) return;
  }
  if (!IsFree(PdCheckPpsPaperSize)) return;

  // Where only the entry's feed direction speaks against the body's size, the new size is chosen
  // without it. The rules of the size run once more then, to free that feed direction.
  const PdFinalPageSize body = FedBy(Data().feedDirection, job_.bodySize);
  const PdFinalPageSize freeBody = FedBy(kAuto, body);
  if (!Data().IsPageSizeSameAsBody() && !Is(kAuto) && IsFree(PdCheckPpsFeedDir) &&
      !Suits(body, kind) && Suits(freeBody, kind)) {
    TakeBestSize(freeBody, kind);
    CheckInnerPpsConstraints(PdCheckPpsPaperSize);
  } else {
    TakeBestSize(body, kind);
  }
}

void EntryChecker::TakeBestSize(const PdFinalPageSize& size, PdPaperSizeConstraint_e kind) {
  SetBestSizeBasedOn(job_.bodySize.pageSize, job_.Options(), Edit(), size, kind,
                     job_.PrinterData().pageSizes);
  CheckInnerPpsConstraints(PdCheckPpsPaperSize);
}

bool EntryChecker::FeedToSuit(PdPaperSizeConstraint_e kind) {
  using enum PdFeedDir_e;
  if (Suits(Size(), kind)) return true;
  if (Is(kAuto) || !IsFree(PdCheckPpsFeedDir) || !Suits(FedBy(kAuto, Size()), kind)) return false;
  Force(kAuto);
  return true;
}

bool EntryChecker::MoveToAllowedMedia(PdMediaDataConstraint_e kind) {
  const auto willDo = [&](PdUniversalTray_e tray) {
    return PdIsMediaDataAllowed(PdGetMediaData(tray, job_.Record()), kind, job_.Options());
  };
  if (HasPaperProfile() && IsFree(PdCheckPpsPaperSize) && willDo(Tray())) {
    Edit().value.SetToPaperProfile(nullptr);
    CheckInnerPpsConstraints(PdCheckPpsPaperSize);
    return true;
  }
  if (!IsFree(PdCheckPpsInputSlot) || !willDo(PdUniversalTray_e::kAuto)) return false;
  Force(PdPPSInputSlot_e::kAuto);
  return true;
}

bool EntryChecker::HasSizeOf(const PdTrayData& other) const {
  return Data().pageSize == other.pageSize && Data().pageSizeCode == other.pageSizeCode &&
         Data().width == other.width && Data().height == other.height;
}

bool PdCheckInnerPpsConstraints(const PerPageJob& job, PdPerPageEntry_t& entry,
                                PdCheckPpsConstraints_e code) {
  EntryChecker checker(job, entry);
  if (code == PdCheckPpsPaperSizeAndInputSlot) {
    // Of the two, the tray prevails.
    const PdPPSInputSlot_e slot = entry.value.inputSlot;
    checker.CheckInnerPpsConstraints(PdCheckPpsPaperSize);
    entry.value.inputSlot = slot;
    code = PdCheckPpsInputSlot;
  }
  checker.CheckInnerPpsConstraints(code);
  return checker.HasChanged();
}
