// The rules of saddle stitching.
#include "core/constraints/rules.h"

namespace {

using enum PdStitch_e;

// The stitches go through the fold of sheets that are folded together, print outside.
void RequireSaddleFold(const Guarded& stitched) {
  using enum PdFold_e;
  stitched.Ensure(PdFoldDirection_e::kOutside);
  stitched.Ensure(kMultiCenterFold);
}

void FindPaperToStitch(Change change) {
  using enum PdCrease_e;
  ResolvePaperSizeConstraint(change.While(k2Positions), PscStitch2Positions);
  ResolvePaperSizeConstraint(change.While(k4Positions),
                             change.IsOn<DtSlit>() ? PscStitch4PositionsSlit : PscStitch4Positions);

  ApplyMediaDataConstraint<DtStitch>(change.WhileOn<DtStitch>(), MdcStitch);
  for (const PdCrease_e crease : {k1Piece, k2Pieces, k3Pieces, k4Pieces})
    if (change.IsOn<DtStitch>())
      ApplyMediaDataConstraint<DtCrease>(change.While(crease), MdcStitchCrease);
}

}  // namespace

template <>
void ApplyRules<DtStitch>(Change change) {
  const Guarded stitched = change.WhileOn<DtStitch>();
  RequireSaddleFold(stitched);
  change.While(kNone).SwitchOff<DtSquareFold>();
  stitched.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  FindPaperToStitch(change);
}
