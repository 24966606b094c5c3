#include "dialog/summary_info.h"

#include <gmock/gmock.h>

#include "core/defaults/defaults.h"

namespace {

TEST(SummaryInfo, AKeyAppendedTwiceIsListedTwiceAndCountedOnce) {
  com_marov_vrex_qan5517_426_summaryDict summary;
  summary.appendObject("1", "z");
  summary.appendObject("2", "a");
  summary.appendObject("3", "z");
  EXPECT_EQ(summary.count(), 2);
  EXPECT_THAT(summary.keyEnumerator(), testing::ElementsAre("z", "a", "z"));
  EXPECT_EQ(summary.objectForKey("z"), "3");
}

TEST(SummaryInfo, ShowsTheDefaultForAnUnknownTrayAndLeavesOutWhatIsNotUtf8) {
  PdCoreData record = PdGetCoreDefaults();
  const auto shown = [&](std::string_view key) {
    const auto summary = MakeSummaryInfo(record, {}, PdLanguage_e::kUSEnglish);
    return std::string(summary->objectForKey(key).value_or("absent"));
  };
  record.Member<DtInputSlot>().SetVal(12);
  EXPECT_EQ(shown("Paper Tray"), "Auto");

  record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_e::kCustom);
  record.Member<DtTargetPaperSizeName>().Set("Café?");
  EXPECT_THAT(shown("Paper Size"), testing::StartsWith("Café? ("));
  record.Member<DtTargetPaperSizeName>().Set("Caf\xE9");
  EXPECT_EQ(shown("Paper Size"), "absent");
}

}  // namespace
