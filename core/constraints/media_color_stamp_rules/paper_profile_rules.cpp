// The rules of the paper profile on which the body of the job is printed.
#include "core/constraints/rules.h"

// The job is printed on the profile's size just when there is a profile that has one.
template <>
void ApplyRules<DtMainPaperProfileIndex>(Change change) {
  using enum PdTargetPaperSize_e;
  if (HasSizedProfile(change)) change.Ensure(kPaperProfile);
  if (!HasSizedProfile(change)) change.Replace(kPaperProfile, kAuto);
  CheckMediaDataConstraints(change);
  CheckPpsConstraints(change);
}

// The profile keeps every other rule off the feed direction, so here only a lock counts.
template <>
void ApplyRules<DtMainPaperProfileFeedDir>(Change change) {
  const auto feedDir = change.Record().Member<DtMainPaperProfileFeedDir>().As<PdFeedDir_e>();
  if (HasSizedProfile(change) && !change.Is(feedDir) && !change.IsLocked<DtFeedDir>())
    change.Set(feedDir);
}
