// The rules of perfect binding, and of how its cover is printed, creased and slit.
#include "core/constraints/fold_crease_trim_binding_rules/perfect_bind_cover.h"
#include "core/constraints/rules.h"

namespace {

using enum PdPerfectBindMode_e;

constexpr std::uint32_t sc_standardSpine = gc_dfPerfectBindTrimSpine.defaultValue;

// With these the spine's width matters only if the cover is creased.
constexpr std::array sc_modesWithoutSpineImage{kBlank, k1In1Port, k1In1Land};

void ResetUnusedSpine(Change change) {
  if (change.IsAnyOf(sc_modesWithoutSpineImage) && !change.IsOn<DtPerfectBindCrease>())
    change.Force<DtPerfectBindTrimSpine>(sc_standardSpine);
}

// A blank cover can enclose other covers, but must then come from the binder's own tray.
template <class... CoverTray>
void FeedBlankCoverFromBinder(Change change) {
  const Guarded blank = change.While(kBlank);
  ((change.IsOn<CoverTray>() ? blank.Force(PdPerfectBindTray_e::kPBTray) : void()), ...);
}

// The binder takes loose sheets, set by set and face down, and leaves no choice of bin.
void SuitJobToBinder(Change change) {
  const Guarded bound = change.WhileOn<DtPerfectBindMode>();
  const Guarded printed = change.WhileAnyOf(gc_printedCoverModes);
  bound.SwitchOff<DtFaceUp, DtCollate, DtOffsetCopies, DtSeparation, DtStaple, DtPunch>();
  if (HasClosingFold(change)) bound.SwitchOff<DtFold>();

  // A printed cover is the only cover of its book. Those from the bypass tray go after the others.
  if (!change.Is(PdFrontCoverTray_e::kMBT)) printed.SwitchOff<DtFrontCoverTray>();
  if (!change.Is(PdBackCoverTray_e::kMBT)) printed.SwitchOff<DtBackCoverTray>();
  bound.SwitchOff<DtRingBinding>();
  printed.Replace(PdFrontCoverTray_e::kMBT, PdFrontCoverTray_e::kNone);
  printed.Replace(PdBackCoverTray_e::kMBT, PdBackCoverTray_e::kNone);
  FeedBlankCoverFromBinder<DtFrontCoverTray, DtBackCoverTray, DtPIFrontCoverTray,
                           DtPIBackCoverTray>(change);
  printed.SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray>();

  bound.Force(PdOutputBin_e::kAuto);
  bound.SwitchOff<DtLayout>();
  ExcludePostInserterCovers(change.While(kBlank));
}

// A creased or slit cover needs a binding without Z-folded sheets, and cannot come from the
// binder's own tray.
void SuitJobToFinishedCover(const Guarded& finished) {
  finished.Replace(PdFold_e::kZFold, PdFold_e::kNone);
  finished.Replace(kNone, kBlank);
  finished.Replace(PdPerfectBindTray_e::kPBTray, PdPerfectBindTray_e::kTray1);
}

}  // namespace

template <>
void ApplyRules<DtPerfectBindMode>(Change change) {
  const Guarded bound = change.WhileOn<DtPerfectBindMode>();
  const Guarded unbound = change.While(kNone);

  change.WhileAnyOf({kNone, kBlank}).SwitchOff<DtPerfectBindDuplex>();
  change.WhileAnyOf(gc_printedCoverModes).Replace(gc_blankCoverTrays, PdPerfectBindTray_e::kTray1);
  SuitJobToBinder(change);

  unbound.Force<DtPerfectBindTrimSpine>(sc_standardSpine);
  ResetUnusedSpine(change);
  unbound.SwitchOff<DtPerfectBindCrease, DtPerfectBindSlit>();

  bound.SwitchOff<DtCrease, DtSlit>();
  ExcludePoster(bound);
  bound.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  // A crease that outlived its fold may have turned the sheets face up again.
  bound.SwitchOff<DtFaceUp>();

  ResolvePaperSizeConstraint(bound, PscPerfectBind);
  ApplyMediaDataConstraint<DtPerfectBindMode>(bound, MdcPerfectBindBody);
  CheckPerfectBindMediaDataConstraints(change);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtPerfectBindDuplex>(Change change) {
  change.WhileOn<DtPerfectBindDuplex>().Replace({kNone, kBlank}, k1In1Port);
}

template <>
void ApplyRules<DtPerfectBindTrimSpine>(Change change) {
  const Guarded ownWidth = change.While(
      [](Change now) { return now.Get<DtPerfectBindTrimSpine>() != sc_standardSpine; });
  ownWidth.Replace(kNone, k2In1);
  if (!change.IsOn<DtPerfectBindCrease>()) ownWidth.Replace(sc_modesWithoutSpineImage, k2In1);
}

template <>
void ApplyRules<DtPerfectBindSlit>(Change change) {
  SuitJobToFinishedCover(change.WhileOn<DtPerfectBindSlit>());
}

template <>
void ApplyRules<DtPerfectBindCrease>(Change change) {
  SuitJobToFinishedCover(change.WhileOn<DtPerfectBindCrease>());
  ResetUnusedSpine(change);
  CheckPerfectBindMediaDataConstraints(change);
}
