// What the finishing line cannot do to the sheets of a per-page entry. Each conflict is met from
// two sides: the entry gives way to a changed job, and the job to changed entries.
#pragma once

#include "core/constraints/rules.h"

constexpr bool IsSingleStaple(PdStaple_e staple) { return contains(gc_singleStaples, staple); }
constexpr bool IsDoubleStaple(PdStaple_e staple) { return contains(gc_doubleStaples, staple); }
constexpr bool IsHolePunch(PdPunch_e punch) { return contains(gc_holePunches, punch); }
constexpr bool IsStreamPunch(PdPunch_e punch) { return contains(gc_streamPunches, punch); }

// Without printer data nothing is known against them.
constexpr bool AreRepeatedTabsRefused(const ChaDePrinterData* printer) {
  return printer && printer->constraintsMode != PdConstraintsMode_e::kPdfRepeatedTabs;
}

// Whether the staple would go into the row of holes.
bool DoesStapleHitStreamPunch(PdStaple_e staple, PdPunch_e punch,
                              const PdInstallableOptions* options);

// Whether sheets from the post inserter join the line too late for a unit.
bool DoInsertsMissStreamPunch(PdPunch_e punch, const PdInstallableOptions* options);
bool DoInsertsMissSaddleStitcher(PdFold_e fold, const PdInstallableOptions* options);
bool DoInsertsMissRingBinder(const PdInstallableOptions* options);

// Whether sheets for this bin leave the line before they reach a unit.
bool IsBinBeforeCoverFeeder(PdOutputBin_e bin, const PdInstallableOptions* options);
bool IsBinBeforeMultiFolder(PdOutputBin_e bin, const PdInstallableOptions* options);
bool IsBinBeforeStreamPunch(PdOutputBin_e bin, const PdInstallableOptions* options);

bool IsBinClosedToStaples(PdOutputBin_e bin);

// The bins of the stackers, the saddle stitcher and the perfect binder.
bool IsBinOfStackerOrBinder(PdOutputBin_e bin);
bool IsBinOfRelayUnit(PdOutputBin_e bin);
