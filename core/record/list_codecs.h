// The byte formats of the chapter pages, the job forms and the per-page entries, which the settings
// program writes too. A decoder accepts any block: it limits values that are out of range, skips
// page ranges that make no sense, and keeps what it has read when the block runs short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/record/core_data.h"
#include "core/record/list_values.h"

// A list of page ranges at `position`, as it ends every entry and makes up DtChapterPages. Both
// return false when the block ends first. Reading appends to `ranges`.
bool PdWriteRangeToBuffer(std::span<const PdPageRange> ranges, std::span<std::uint8_t> buffer,
                          std::size_t& position);
bool PdReadRangeFromBuffer(std::span<const std::uint8_t> data, std::size_t& position,
                           PdPageRanges_t& ranges);

// Clears the buffer and writes as much of the list as fits; false when that is not all of it.
// `stopAt` receives the number of entries that were written whole.
bool PdEncodeFromList(const PdPerPageList_t& list, std::span<std::uint8_t> buffer,
                      std::size_t* stopAt = nullptr);
bool PdEncodeFromList(const PdFormList_t& list, std::span<std::uint8_t> buffer,
                      std::size_t* stopAt = nullptr);

// The bytes that the whole list needs.
std::size_t PdGetEncodedSize(const PdPerPageList_t& list);
std::size_t PdGetEncodedSize(const PdFormList_t& list);

struct PdDecodeOptions {
  // The page image is shifted onto the tab, so only tab entries that print their own pages on tab
  // sheets remain, without inserted tabs, fixed positions or texts.
  bool tabImageShift = false;
  // The block's entries have no field for a custom colour name.
  bool withoutColorNames = false;
};

// Replaces the list by the entries of the block; false when the block is cut short, too long or of
// another format version. Tab entries without pages are dropped.
bool PdDecodeToList(std::span<const std::uint8_t> data, PdPerPageList_t& list,
                    PdDecodeOptions options = {});
bool PdDecodeToList(std::span<const std::uint8_t> data, PdFormList_t& list);

// The record's per-page entries as they apply under its DtTabImageShift. An empty list allocates
// nothing.
PdPerPageList_t PdGetPerPageEntries(const PdCoreData& record);

// The number of entries that the block announces, read from its head alone. With 0 the list is
// empty; otherwise it may decode to fewer.
std::size_t PdGetCount(const DtPageSpecificTrays& block);
std::size_t PdGetCount(const DtPageSpecificForms& block);
