#include "filter/page_specific_trays.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

#include "core/constraints/predicates/availability.h"
#include "core/record/list_codecs.h"
#include "filter/page_ranges.h"

namespace {

// Pages pushed beyond the last number are lost; wrapping round would claim other entries' pages.
PdPageRanges_t Advanced(const PdPageRanges_t& ranges, std::size_t offset) {
  PdPageRanges_t advanced;
  for (const auto& [firstPage, lastPage] : ranges)
    if (firstPage + offset <= gc_maxPage)
      advanced.push_back(
          {static_cast<std::uint16_t>(firstPage + offset),
           static_cast<std::uint16_t>(std::min<std::size_t>(lastPage + offset, gc_maxPage))});
  return advanced;
}

// Tab sheets lie in their tray in sets, one sheet for each position.
class TabStack {
 public:
  TabStack(PdUniversalTray_e tray, std::uint16_t tabsInSet)
      : slot_(tray == PdUniversalTray_e::kAuto || tray == PdUniversalTray_e::kNone
                  ? PdPPSInputSlot_e::kTray1
                  : PdConvertTray(tray)),
        tabsInSet_(tabsInSet) {}

  void Feed(PdTrayData& tab) {
    if (tab.tabData.tabPosition != gc_nextTabPosition)
      position_ = tab.tabData.tabPosition;
    else if (++position_ > tabsInSet_)
      position_ = 1;
    tab.tabData.tabPosition = position_;
    tab.inputSlot = slot_;
  }

 private:
  PdPPSInputSlot_e slot_;
  std::uint16_t tabsInSet_;
  std::uint8_t position_ = 0;
};

// Takes the entries in order and lays out their tabs.
class TabLayout {
 public:
  TabLayout(const PdCoreData& record, PdPerPageUse_e use)
      : countsSheets_(use == PdPerPageUse_e::kPjl),
        tab1_(PdConvertTray(record.Member<DtTab1Tray>().Enum()),
              record.Member<DtTab1NumOfTabs>().Val()),
        tab2_(PdConvertTray(record.Member<DtTab2Tray>().Enum()),
              record.Member<DtTab2NumOfTabs>().Val()) {}

  void Add(PdPerPageEntry_t entry) {
    PdTabSubData& tabData = entry.value.tabData;
    if (!entry.value.IsTab() || tabData.insert == PdTPPSInsert_e::kOff) return AddOwnPages(entry);

    const auto tabs = std::exchange(entry.value.subEntries, {});
    const auto side = std::exchange(tabData.insert, PdTPPSInsert_e::kOff);
    if (tabs.empty()) return;
    if (side == PdTPPSInsert_e::kBefore) InsertTabs(tabs, side, entry.ranges);
    if (tabData.pageMode == PdTPPSPageMode_e::kTab) AddOwnPages(entry);
    if (side == PdTPPSInsert_e::kAfter) InsertTabs(tabs, side, entry.ranges);
  }

  PdPerPageList_t Take() { return std::move(list_); }

 private:
  void AddOwnPages(const PdPerPageEntry_t& entry) {
    Append(entry.value, Advanced(entry.ranges, countsSheets_ ? insertedSheets_ : 0));
  }

  void InsertTabs(const std::vector<PdTrayData>& tabs, PdTPPSInsert_e side,
                  const PdPageRanges_t& pages) {
    const std::size_t offset = side == PdTPPSInsert_e::kAfter ? 1 : 0;
    for (PdTrayData tab : tabs) {
      tab.tabData.insert = countsSheets_ ? side : PdTPPSInsert_e::kBefore;
      Append(std::move(tab), countsSheets_ ? Advanced({pages.front()}, insertedSheets_ + offset)
                                           : Advanced(pages, offset));
      ++insertedSheets_;
    }
  }

  void Append(PdTrayData value, PdPageRanges_t ranges) {
    if (value.IsTab())
      (value.tabData.tabType == PdTPPSTabType_e::kTab1 ? tab1_ : tab2_).Feed(value);
    if (value.IsInsertionBeforeFirstPage() || !ranges.empty())
      list_.push_back({std::move(value), std::move(ranges)});
  }

  bool countsSheets_;
  TabStack tab1_;
  TabStack tab2_;
  std::size_t insertedSheets_ = 0;
  PdPerPageList_t list_;
};

bool PrintAlike(const PdTrayData& a, const PdTrayData& b) {
  const auto sheet = [](const PdTrayData& entry) {
    return std::tie(entry.printType, entry.inputSlot, entry.punch, entry.staple,
                    entry.finishStapling, entry.feedDirection, entry.paperProfileId, entry.pageSize,
                    entry.width, entry.height, entry.pageSizeCode, entry.multiInsertionCount);
  };
  // The end of a stapled set and a sheet from the post inserter always stand alone.
  if (a.finishStapling == PdPPSFinishStapling_e::kOn || a.IsPITray()) return false;
  return sheet(a) == sheet(b) &&
         (a.printType != PdPPSPrintType_e::kTab || a.tabData.tabType == b.tabData.tabType);
}

PdPerPageList_t MergeAlike(PdPerPageList_t list) {
  PdPerPageList_t merged;
  for (auto& entry : list) {
    entry.value.subEntries.clear();
    const auto alike = std::find_if(merged.begin(), merged.end(), [&](const auto& earlier) {
      return PrintAlike(earlier.value, entry.value);
    });
    if (alike == merged.end()) {
      merged.push_back(std::move(entry));
    } else {
      alike->ranges.insert(alike->ranges.end(), entry.ranges.begin(), entry.ranges.end());
      PdNormalizeRanges(alike->ranges);
    }
  }
  return merged;
}

}  // namespace

PdPerPageList_t PdGetPageSpecificTrays(const PdCoreData& record, PdPerPageUse_e use) {
  if (!PdArePerPageSettingsGenerallyAllowed(record)) return {};
  const bool tabsAllowed = PdAreTabsGenerallyAllowed(record);
  const bool onlyBeforeFirstPage = PdAllowOnlyInsertBlankBefore1stPage(record);

  TabLayout layout(record, use);
  for (auto& entry : PdGetPerPageEntries(record)) {
    if (entry.value.IsTab() && !tabsAllowed) continue;
    if (onlyBeforeFirstPage && !entry.value.IsInsertionBeforeFirstPage()) continue;
    layout.Add(std::move(entry));
  }
  return use == PdPerPageUse_e::kPjl ? MergeAlike(layout.Take()) : layout.Take();
}
