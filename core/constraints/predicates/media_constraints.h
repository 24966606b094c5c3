// Whether a paper's type, weight and holes suit a function of the printer.
#pragma once

#include <cstdint>

#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/list_values.h"

// What a paper is wanted for.
enum class PdMediaDataConstraint_e : std::uint32_t {
  MdcDuplex = 0,  // and face-down output, for which the sheet is turned too
  MdcSimplexFaceDown = 1,
  MdcOffset = 2,
  MdcCrease = 3,  // without folding
  MdcSlit = 4,
  MdcHeaderPage = 5,
  MdcFrontCover = 6,
  MdcBackCover = 7,
  MdcCenterFold = 8,
  MdcLetterFold = 9,
  MdcZigZag = 10,
  MdcDoubleParallel = 11,
  MdcGateFold = 12,
  MdcMultiLetterFoldCrease = 13,
  MdcMultiCenterFoldCrease = 14,
  MdcMultiLetterFold = 15,  // without creasing
  MdcMultiCenterFold = 16,  // without creasing
  MdcStitchCrease = 17,
  MdcStitch = 18,
  MdcSquareFold = 19,
  MdcTrim = 20,
  MdcStaple = 21,
  MdcZFold = 22,
  MdcPunch2Holes = 23,
  MdcPunch3Holes = 24,
  MdcPunch4Holes = 25,
  MdcStreampunch = 26,
  MdcDoubleStreampunch = 27,
  MdcPerfectBindBody = 28,
  MdcPerfectBindCoverCrease = 29,
  MdcPerfectBindCover = 30,  // without creasing
  MdcRingBind = 31,
  MdcStackerMain = 32,  // from here, three output bins
  MdcMultiFoldMain = 33,
  MdcMultiFoldSub = 34,
  MdcUnconstrained = 35,
  MdcColorValidation = 36,
  MdcAutoImageAdjustment = 37,
};

// A property that is not set, or is left to the printer, is never held against the paper.
bool PdIsMediaDataAllowed(const PdMediaData& media, PdMediaDataConstraint_e kind,
                          const PdInstallableOptions* options);

// The first installed tray whose paper can take the colour patches; kNotSet when there is none.
PdInputSlot_e PdGetFirstAvailableInputSlotForColorValidation(const PdCoreData& record,
                                                             const PdInstallableOptions* options);
