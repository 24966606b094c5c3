// Questions that a rule answers by trying a change on a copy of the record.
#pragma once

#include <memory>

#include "core/constraints/change.h"
#include "core/constraints/predicates/paper_size_constraints.h"
#include "core/paper/final_page_size.h"

// What the record would become if a rule set this choice now: a full change, under the locks of the
// change in progress.
template <PdChoice Choice>
std::unique_ptr<const PdCoreData> Try(Change change, Choice choice) {
  auto copy = std::make_unique<PdCoreData>(change.Record());
  PdConstrainedSetExParams context = change.Context().ChangeRelativeCoreData(*copy);
  Change(context).Set(choice);
  return copy;
}

// Whether the trial differs from the reference in nothing but binding side and feed direction (and
// the name that the binding side gives to a single staple), and its sheet suits `kind`.
bool IsBindingOrFeedDirOrIsEqual(const PdCoreData& trial, const PdCoreData& reference,
                                 const PdInstallableOptions* options, PdPaperSizeConstraint_e kind);

// Whether this feed direction or binding side would make the sheet suit `kind` and disturb nothing
// else. Any feed direction passes for a paper profile or a custom size.
bool IsFeedDirAllowed(Change change, PdFeedDir_e feedDir, PdPaperSizeConstraint_e kind);
bool IsBindingAllowed(Change change, PdBinding_e binding, PdPaperSizeConstraint_e kind);

// Whether switching the setting off would change the final page size.
template <PdChoiceSetting Dt>
bool IsConstrainedToPaperSize(Change change) {
  const PdFinalPageSize after = PdGetFinalPageSize(*Try(change, typename Dt::Value_t{}));
  return !PdGetFinalPageSize(change.Record()).IsEqual(after.pageSize, after.width, after.height);
}

// The sizes among which a new target paper size is sought.
enum class PdBestSizeFlags_e { PbsLetterA4, PbsStandard, PbsTab, PbsPostcard, PbsCustom };

// Auto if the job can suit `kind` without a target paper size. Otherwise the first candidate that
// can, or the first candidate of all, although it cannot.
PdTargetPaperSize_e GetBestMatchingTargetPaperSize(Change change, PdBestSizeFlags_e candidates,
                                                   PdPaperSizeConstraint_e kind);
