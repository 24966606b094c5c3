// Per-page entries and lists for the cases of the rules.
#pragma once

#include "core/record/list_codecs.h"
#include "tests/core/constraints/rule_case.h"

using PrintType = PdPPSPrintType_e;
using Slot = PdPPSInputSlot_e;
using EntryPunch = PdPPSPunch_e;
using EntryStaple = PdPPSStaple_e;

// Pages 3 to 5, unless the sheet goes in front of the first page.
inline PdPerPageEntry_t Entry(const PdTrayData& data) {
  return {data, data.IsInsertionBeforeFirstPage() ? PdPageRanges_t{} : PdPageRanges_t{{3, 5}}};
}

inline PdTrayData Blank(Slot slot, std::uint16_t count = 1) {
  return {
      .printType = PrintType::kInsertBlankSheet, .inputSlot = slot, .multiInsertionCount = count};
}

inline PdTrayData BlankInFront(Slot slot, std::uint16_t count = 1) {
  PdTrayData data = Blank(slot, count);
  data.printType = PrintType::kInsertBlankBeforeFstPage;
  return data;
}

inline PdTrayData OnPaper(PdPageSize_e size, PdTrayData data = {}) {
  const MvDimension dimension = PdGetPaperSizeExtensions(size, gc_paperUnitFactor);
  data.pageSizeCode = gc_dfPageSize.Option(size).codes.ppdCode;
  data.pageSize = size;
  data.width = dimension.width;
  data.height = dimension.height;
  return data;
}

inline SettingValue List(const std::vector<PdTrayData>& entries) {
  PdPerPageList_t list;
  for (const PdTrayData& data : entries) list.push_back(Entry(data));
  std::vector<std::uint8_t> block(DtPageSpecificTrays::sc_size);
  EXPECT_TRUE(PdEncodeFromList(list, block));
  return Value<DtPageSpecificTrays>(block.data());
}
