// What the output bins can do with the sheets that they receive.
#pragma once

#include <array>

#include "core/record/core_data.h"

// These can neither offset sets nor pile up jobs.
inline constexpr std::array gc_subBins{
    PdOutputBin_e::kStacker1Sub,    PdOutputBin_e::kStacker2Sub,   PdOutputBin_e::kMultiFoldSub,
    PdOutputBin_e::kSaddleSub,      PdOutputBin_e::kStaplerSub,    PdOutputBin_e::kBinderSub,
    PdOutputBin_e::kRelayUnit3ASub, PdOutputBin_e::kRelayUnit3BSub};
