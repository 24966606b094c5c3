// What a fold and its direction ask of the creases, and of the way that the sheets are delivered.
#pragma once

#include "core/constraints/rules.h"

// Whether pages, or copies of one page, stand side by side without making a book.
inline bool HasTiledLayout(Change change) {
  return change.Get<DtLayout>() >= PdLayout_e::k2in1 &&
         change.Get<DtLayout>() <= PdLayout_e::k8Repeat;
}

// Whether the printer is known to be unable to crease twice along the spine of a centre fold.
inline bool IsDoubleSpineCreaseRuledOut(Change change) {
  return change.Installed(PdNo2CreaseConstraints_e::kNone);
}

// Sheets that are folded inward arrive face up, those folded outward face down.
void MatchDeliveryToFoldDirection(Change change);

// A multi fold that closes inward needs its sheets last page first, or else in divided sets.
void OrderSheetsForInwardMultiFold(Change change);

// The crease of a multi fold lies on the front if the fold closes inward, else on the back.
void MatchCreaseSideToFoldDirection(Change change);
