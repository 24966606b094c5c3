// The rules of each field of a per-page entry, which only the entry checker runs.
#pragma once

#include "core/constraints/per_page_cover_output_rules/entry_checker.h"
#include "core/constraints/rules.h"

void ApplyPrintTypeRules(EntryChecker& entry);
void ApplyInputSlotRules(EntryChecker& entry);
void ApplySheetCountRules(EntryChecker& entry);
void ApplyPageRangeRules(EntryChecker& entry);

void ApplyPaperSizeRules(EntryChecker& entry);
void ApplyFeedDirRules(EntryChecker& entry);

void ApplyPunchRules(EntryChecker& entry);
void ApplyStapleRules(EntryChecker& entry);
void ApplyFinishStaplingRules(EntryChecker& entry);

// What the entry's media must stand for its finishing.
void SuitMediaToStaple(EntryChecker& entry);
void SuitMediaToPunch(EntryChecker& entry);

// Nothing for the automatic tray and the trays of the first feeder, which take every size.
inline std::optional<PdPaperSizeConstraint_e> GetSizeLimitOfTray(const EntryView& entry) {
  if (entry.Tray() <= PdUniversalTray_e::kTray3) return std::nullopt;
  return PdGetPaperSizeConstraintOf(entry.Tray());
}

// What each punch asks of the paper.
struct PunchLimits {
  PdPunch_e punch;
  PdPaperSizeConstraint_e size;
  PdMediaDataConstraint_e media;
};

inline constexpr PunchLimits gc_holePunchLimits[] = {
    {PdPunch_e::k2Holes, PscPunch2Holes, MdcPunch2Holes},
    {PdPunch_e::k3Holes, PscPunch3Holes, MdcPunch3Holes},
    {PdPunch_e::k4Holes, PscPunch4Holes, MdcPunch4Holes},
};
inline constexpr PunchLimits gc_streamPunchLimits[] = {
    {PdPunch_e::kGBCStreampunch, PscStreampunch, MdcStreampunch},
    {PdPunch_e::kGBCDoubleStreampunch, PscDoubleStreampunch, MdcDoubleStreampunch},
};
