// What several kinds of finishing exclude alike.
#pragma once

#include "core/constraints/change.h"

inline void ExcludePostInserterCovers(const Guarded& rule) {
  if (rule.Unguarded().Installed<DtPostInserter>())
    rule.SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray>();
}

inline void ExcludePoster(const Guarded& rule) {
  if (IsPdfMode(GetConstraintsMode(rule.Unguarded()))) rule.SwitchOff<DtPosterPrint>();
}

// Whether the printer is known to be unable to crease twice along the spine of a centre fold.
inline bool IsDoubleSpineCreaseRuledOut(Change change) {
  return change.Installed(PdNo2CreaseConstraints_e::kNone);
}
