// What the finishing line cannot do to the sheets of a per-page entry. Each conflict is met from
// two sides: the entry gives way to a changed job, and the job to changed entries.
#pragma once

#include <array>

#include "core/constraints/predicates/installed_units.h"
#include "core/constraints/predicates/printer_data.h"

// The printer imposes the pages at full size, on a larger sheet.
inline constexpr std::array gc_fullSizeNUpLayouts{PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal,
                                                  PdLayout_e::k4in1Vertical};

constexpr bool IsSingleStaple(PdStaple_e staple) {
  return staple >= PdStaple_e::k1StapleLeft && staple <= PdStaple_e::k1Staple;
}
constexpr bool IsDoubleStaple(PdStaple_e staple) {
  return staple >= PdStaple_e::k2Staples && staple <= PdStaple_e::k2StaplesNarrow;
}

// Holes for a ring file, or a row of them for a comb.
constexpr bool IsFilePunch(PdPunch_e punch) {
  return punch >= PdPunch_e::k2Holes && punch <= PdPunch_e::k4Holes;
}
constexpr bool IsMultiPunch(PdPunch_e punch) {
  return punch == PdPunch_e::kGBCStreampunch || punch == PdPunch_e::kGBCDoubleStreampunch;
}

// Without printer data nothing is known against them.
constexpr bool AreRepeatedTabsRefused(const ChaDePrinterData* printer) {
  return printer && printer->constraintsMode != PdConstraintsMode_e::kPdfRepeatedTabs;
}

// Whether the staple would go into the row of holes.
bool DoesStapleHitMultiPunch(PdStaple_e staple, PdPunch_e punch,
                             const PdInstallableOptions* options);

// Whether sheets from the post inserter join the line too late for a unit.
bool DoInsertsMissMultiPunch(PdPunch_e punch, const PdInstallableOptions* options);
bool DoInsertsMissSaddleStitcher(PdFold_e fold, const PdInstallableOptions* options);
bool DoInsertsMissRingBinder(const PdInstallableOptions* options);

// Whether sheets for this bin leave the line before they reach a unit.
bool IsBinBeforeCoverFeeder(PdOutputBin_e bin, const PdInstallableOptions* options);
bool IsBinBeforeMultiFolder(PdOutputBin_e bin, const PdInstallableOptions* options);
bool IsBinBeforeMultiPunch(PdOutputBin_e bin, const PdInstallableOptions* options);
bool IsBinBeforeStapler(PdOutputBin_e bin);

// The bins of the stackers, the saddle stitcher and the perfect binder.
bool IsBinOfStackerOrBinder(PdOutputBin_e bin);
bool IsBinOfRelayUnit(PdOutputBin_e bin);
