// The rules of what sets jobs and their parts apart in the bin: the header page and the offsets.
//
// Offset by pages goes with offset by copies. At most one of the two counts differs from 1, and
// only while its offset is the one in force.
#include "core/constraints/output_bins.h"
#include "core/constraints/rules.h"

namespace {

template <class Offset>
void FindPaperToOffset(Change change) {
  const Guarded offset = change.WhileOn<Offset>();
  ResolvePaperSizeConstraint(offset, PscOffset);
  ApplyMediaDataConstraint<Offset>(offset, MdcOffset);
}

template <class Count>
Guarded WhileCounting(Change change) {
  return change.While([](Change now) { return now.Get<Count>() != 1; });
}

}  // namespace

// It is the paper of the body that is judged, not that of the header page's own tray.
template <>
void ApplyRules<DtHeaderPage>(Change change) {
  ApplyMediaDataConstraint<DtHeaderPage>(change.WhileOn<DtHeaderPage>(), MdcHeaderPage);
}

template <>
void ApplyRules<DtOffsetCopies>(Change change) {
  using enum PdFold_e;
  const Guarded inLine = change.While(PdOffsetCopies_e::kFalse);
  const Guarded offset = change.While(PdOffsetCopies_e::kTrue);
  inLine.SwitchOff<DtOffsetPages>();
  offset.SwitchOff<DtPostcardFullBleed>();
  offset.Replace(
      {kLetterFold, kZigZag, kDoubleParallel, kGateFold, kMultiCenterFold, kMultiLetterFold},
      kNone);
  offset.SwitchOff<DtPerfectBindMode>();
  offset.Replace(gc_subBins, PdOutputBin_e::kAuto);
  offset.SwitchOff<DtRingBinding>();
  // Only the stapler can offset Z-folded sheets.
  if (change.Options() && !change.Installed(PdStapler_e::kStapler)) offset.Replace(kZFold, kNone);
  inLine.Force<DtOffsetCopiesCount>(1);
  FindPaperToOffset<DtOffsetCopies>(change);
  offset.SwitchOff<DtThirdPartyFinisherMode, DtThirdPartyFinisherMiddleMode>();
}

template <>
void ApplyRules<DtOffsetCopiesCount>(Change change) {
  const Guarded counting = WhileCounting<DtOffsetCopiesCount>(change);
  counting.Force(PdOffsetCopies_e::kTrue);
  counting.Force(PdOffsetPages_e::kFalse);
}

template <>
void ApplyRules<DtOffsetPages>(Change change) {
  const Guarded offset = change.While(PdOffsetPages_e::kTrue);
  offset.Ensure(PdOffsetCopies_e::kTrue);
  offset.Replace(gc_subBins, PdOutputBin_e::kAuto);
  change.While(PdOffsetPages_e::kFalse).Force<DtOffsetPagesCount>(1);
  offset.Force<DtOffsetCopiesCount>(1);
  FindPaperToOffset<DtOffsetPages>(change);
}

template <>
void ApplyRules<DtOffsetPagesCount>(Change change) {
  const Guarded counting = WhileCounting<DtOffsetPagesCount>(change);
  counting.Force(PdOffsetPages_e::kTrue);
  counting.Force<DtOffsetCopiesCount>(1);
}
