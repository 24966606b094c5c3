// All that a rule set needs: the vocabulary, the common repairs, and the checks of the whole record
// that the rule sets offer each other.
#pragma once

#include <array>

#include "core/constraints/change.h"
#include "core/constraints/predicates/installed_units.h"
#include "core/constraints/repairs.h"

// Brings every setting that limits the paper size into line with the final page size.
void CheckPageSizeConstraints(Change change);

// Ends full bleed if the sheet leaves no room for it around the page.
void CheckFullBleed(Change change);

// Brings every setting that limits the media into line with the media in use.
void CheckMediaDataConstraints(Change change);

// Corrects the per-page entries to suit the job.
void CheckPpsConstraints(Change change);

// Without a fold, moves crease side, face-up and N-to-1 output to a combination that can be made.
void CheckCreaseNTo1FoldFaceUpConstraints(Change change);

// Makes the cover of a perfect binding one that the binder takes: whichever tray feeds it, or only
// if `tray` does.
void CheckPerfectBindMediaDataConstraints(Change change);
void CheckPerfectBindTrayConstraints(Change change, PdUniversalTray_e tray);

inline constexpr std::uint16_t gc_noZoom = 100;              // per cent
inline constexpr std::uint16_t gc_bypassTrayCapacity = 250;  // sheets

// Rules that try the staples one by one do so in this order. It matters, because a change of the
// binding side renames a single staple halfway through.
inline constexpr std::array gc_singleStaples{PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft,
                                             PdStaple_e::k1StapleRight};
inline constexpr std::array gc_doubleStaples{PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow,
                                             PdStaple_e::k2StaplesNormal,
                                             PdStaple_e::k2StaplesWide};
inline constexpr std::array gc_staples{PdStaple_e::k1Staple,        PdStaple_e::k1StapleLeft,
                                       PdStaple_e::k1StapleRight,   PdStaple_e::k2Staples,
                                       PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal,
                                       PdStaple_e::k2StaplesWide};

// The sizes that the stapler cannot take do not limit a pair of staples at no stated distance.
inline constexpr std::array gc_sizeLimitedStaples{
    PdStaple_e::k1Staple,        PdStaple_e::k1StapleLeft,    PdStaple_e::k1StapleRight,
    PdStaple_e::k2StaplesNarrow, PdStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesWide};

// The holes of a punch kit or the multi folder, and the rows of holes of a multi-hole punch.
inline constexpr std::array gc_holePunches{PdPunch_e::k2Holes, PdPunch_e::k3Holes,
                                           PdPunch_e::k4Holes};
inline constexpr std::array gc_streamPunches{PdPunch_e::kGBCStreampunch,
                                             PdPunch_e::kGBCDoubleStreampunch};

// These fold one sheet at a time; the multi folds take several sheets together.
inline constexpr std::array gc_singleSheetFolds{PdFold_e::kCenterFold,     PdFold_e::kZFold,
                                                PdFold_e::kLetterFold,     PdFold_e::kZigZag,
                                                PdFold_e::kDoubleParallel, PdFold_e::kGateFold};
inline constexpr std::array gc_multiFolds{PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold};

// The folds with which a sheet can travel on down the line.
inline constexpr std::array gc_flatFolds{PdFold_e::kCenterFold, PdFold_e::kZFold};

// A Z-fold only shortens a sheet so that it fits among the others. Every other fold closes it, with
// the print inside or outside.
inline constexpr std::array gc_singleSheetClosingFolds{PdFold_e::kCenterFold, PdFold_e::kLetterFold,
                                                       PdFold_e::kZigZag, PdFold_e::kDoubleParallel,
                                                       PdFold_e::kGateFold};

inline bool HasClosingFold(Change change) {
  return change.IsOn<DtFold>() && !change.Is(PdFold_e::kZFold);
}

inline constexpr std::array gc_printedCoverModes{
    PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1,
    PdPerfectBindMode_e::k3In1};

inline constexpr std::array gc_bookLayouts{PdLayout_e::kAdhBinding, PdLayout_e::kBooklet};

// The printer imposes successive pages at full size, on a larger sheet.
inline constexpr std::array gc_fullSizeNUpLayouts{PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal,
                                                  PdLayout_e::k4in1Vertical};
