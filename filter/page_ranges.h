// Sorting, moving and comparing lists of page ranges, and their text in the job's header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/record/list_values.h"

// By first page, then by last page.
bool PdPageRangeLess(const PdPageRange& a, const PdPageRange& b);

// Leaves the same pages as sorted ranges that neither overlap nor touch.
void PdNormalizeRanges(PdPageRanges_t& ranges);

// PdPageRange::MoveDown and MoveUp of every range.
void PdShiftPageRanges(PdPageRanges_t& ranges, std::uint16_t offset);
void PdAdvancePageRanges(PdPageRanges_t& ranges, std::uint16_t offset);

bool PdPageRangeListsOverlap(const PdPageRanges_t& a, const PdPageRanges_t& b);

// The same ranges in the same order.
bool PdPageRangeListsEqual(const PdPageRanges_t& a, const PdPageRanges_t& b);

// With `normalize`, the same pages however they are split and ordered.
bool PdComparePageRangeLists(PdPageRanges_t a, PdPageRanges_t b, bool normalize);

// "3-7", or "4" for a single page. An invalid range has no text.
std::string PdPageRangeToString(const PdPageRange& range, std::string_view separator = "-");
std::string PdPageRangeListToString(const PdPageRanges_t& ranges,
                                    std::string_view rangeSeparator = "-",
                                    std::string_view listSeparator = ",");
