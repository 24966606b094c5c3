// Which sheets can reach an output bin, and what the bin can do with them.
#pragma once

#include <array>

#include "core/constraints/change.h"

// These can neither offset sets nor pile up jobs.
inline constexpr std::array gc_subBins{
    PdOutputBin_e::kStacker1Sub,    PdOutputBin_e::kStacker2Sub,   PdOutputBin_e::kMultiFoldSub,
    PdOutputBin_e::kSaddleSub,      PdOutputBin_e::kStaplerSub,    PdOutputBin_e::kBinderSub,
    PdOutputBin_e::kRelayUnit3ASub, PdOutputBin_e::kRelayUnit3BSub};

inline constexpr std::array gc_binsClosedToCreaseAndSlit{
    PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main,
    PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Sub,  PdOutputBin_e::kRelayUnit3ASub};

inline constexpr std::array gc_binsClosedToRingBinding{
    PdOutputBin_e::kStacker1Main,  PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker1Sub,
    PdOutputBin_e::kStacker2Sub,   PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kSaddleSub,
    PdOutputBin_e::kStaplerMain,   PdOutputBin_e::kStaplerSub,   PdOutputBin_e::kBinderSub,
    PdOutputBin_e::kRelayUnit3ASub};

// The binder's bin takes a sheet that is folded shut only in a line that is known to have neither
// stacker nor saddle stitcher.
inline bool DoesBinderBinTakeClosedSheets(Change change) {
  return change.Installed(PdStacker_e::kNone) && !change.Installed<DtSaddleStitcher>();
}
