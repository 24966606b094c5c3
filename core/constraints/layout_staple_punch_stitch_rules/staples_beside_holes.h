// What the rules of stapling and of punching have in common.
#pragma once

#include "core/constraints/rules.h"

// With the stapler's four-hole kit, these pairs of staples do not go with four holes.
inline constexpr std::array gc_closeStaples{PdStaple_e::k2StaplesNarrow,
                                            PdStaple_e::k2StaplesNormal};
inline bool DoFourHolesMeetCloseStaples(Change change) {
  return change.Installed(PdPunchUnit_e::kKit4Holes) && change.Installed(PdStapler_e::kStapler);
}

// Staples and three or four holes need a long enough edge between them. `Dt` is the one of the two
// that gives way.
template <PdChoiceSetting Dt>
void MakeRoomForStaplesBesideHoles(Change change) {
  const auto makeRoom = [change](PdPunch_e punch, Choices<PdStaple_e> staples,
                                 PdPaperSizeConstraint_e kind) {
    for (const PdStaple_e staple : staples)
      if (change.Is(punch)) ApplyPaperSizeConstraint<Dt>(change.While(punch, staple), kind);
  };
  makeRoom(PdPunch_e::k3Holes, gc_singleStaples, PscStaple1Punch3Holes);
  makeRoom(PdPunch_e::k3Holes, gc_doubleStaples, PscStaple2Punch3Holes);
  makeRoom(PdPunch_e::k4Holes, gc_singleStaples, PscStaple1Punch4Holes);
  makeRoom(PdPunch_e::k4Holes, gc_doubleStaples, PscStaple2Punch4Holes);
}
