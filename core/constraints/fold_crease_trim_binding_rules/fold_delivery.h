// The families of folds, and what a fold's direction asks of the way that its sheets are delivered.
#pragma once

#include <array>

#include "core/constraints/change.h"

// These fold one sheet at a time; the multi folds take several sheets together.
inline constexpr std::array gc_singleSheetFolds{PdFold_e::kCenterFold,     PdFold_e::kZFold,
                                                PdFold_e::kLetterFold,     PdFold_e::kZigZag,
                                                PdFold_e::kDoubleParallel, PdFold_e::kGateFold};
inline constexpr std::array gc_multiFolds{PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold};

// A Z-fold only shortens a sheet so that it fits among the others. Every other fold closes it, with
// the print inside or outside.
inline constexpr std::array gc_singleSheetClosingFolds{PdFold_e::kCenterFold, PdFold_e::kLetterFold,
                                                       PdFold_e::kZigZag, PdFold_e::kDoubleParallel,
                                                       PdFold_e::kGateFold};

inline bool HasClosingFold(Change change) {
  return change.IsOn<DtFold>() && !change.Is(PdFold_e::kZFold);
}

// Whether pages, or copies of one page, stand side by side without making a book.
inline bool HasTiledLayout(Change change) {
  return change.Get<DtLayout>() >= PdLayout_e::k2in1 &&
         change.Get<DtLayout>() <= PdLayout_e::k8Repeat;
}

// Sheets that are folded inward arrive face up, those folded outward face down.
void MatchDeliveryToFoldDirection(Change change);

// A multi fold that closes inward needs its sheets last page first, or else in divided sets.
void OrderSheetsForInwardMultiFold(Change change);

// The crease of a multi fold lies on the front if the fold closes inward, else on the back.
void MatchCreaseSideToFoldDirection(Change change);
