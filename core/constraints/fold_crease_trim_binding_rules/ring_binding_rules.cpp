// The rules of ring binding.
#include "core/constraints/output_bins.h"
#include "core/constraints/rules.h"

namespace {

// The ring binder takes flat, whole sheets, set by set, face down and in order.
void ExcludeWhatCannotBeRingBound(Change change) {
  const Guarded bound = change.WhileOn<DtRingBinding>();
  bound.Replace(gc_bookLayouts, PdLayout_e::kNone);
  bound.SwitchOff<DtSeparation>();
  if (change.InstalledAnyOf({PdRingBinder_e::kRingBinder, PdRingBinder_e::kRingBinder_Folder}))
    bound.SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray>();
  bound.SwitchOff<DtOffsetCopies, DtCollate, DtFaceUp, DtNTo1, DtPostcardFullBleed, DtStaple,
                  DtPunch, DtFold>();
  bound.Replace(gc_binsClosedToRingBinding, PdOutputBin_e::kAuto);
  bound.SwitchOff<DtPerfectBindMode, DtSlit, DtCrease>();
  // A crease that outlived its fold may have turned the sheets face up again.
  bound.SwitchOff<DtFaceUp>();
}

// Which tab sheets the binder takes depends on the way that the first and last sheets face.
void RepairPaperSize(Change change) {
  ResolvePaperSizeConstraint(change.While(PdPrintedSideFirst_e::kInside), PscRingBindFirstInside);
  ResolvePaperSizeConstraint(change.While(PdPrintedSideLast_e::kOutside), PscRingBindLastOutside);
  ResolvePaperSizeConstraint(change.While(PdPrintedSideFirst_e::kOutside), PscRingBindFirstOutside);
  ResolvePaperSizeConstraint(change.While(PdPrintedSideLast_e::kInside), PscRingBindLastInside);
}

}  // namespace

template <>
void ApplyRules<DtRingBinding>(Change change) {
  ExcludeWhatCannotBeRingBound(change);
  ExcludeStampsOnOutside(change.While(
      [](Change now) { return !now.IsOn<DtRingBinding>() && !now.IsAnyOf(gc_bookLayouts); }));
  if (change.IsOn<DtRingBinding>()) RepairPaperSize(change);
  ApplyMediaDataConstraint<DtRingBinding>(change.WhileOn<DtRingBinding>(), MdcRingBind);
  CheckPpsConstraints(change);
}
