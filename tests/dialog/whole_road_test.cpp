#include "tests/dialog/loaded_panel.h"
#include "tests/support/core/printed_job.h"
#include "tests/support/programs.h"

namespace {

using testing::HasSubstr;

using WholeRoad = LoadedPanel;

TEST_F(WholeRoad, AnEditInTheSettingsProgramReachesThePrinter) {
  host->copies = 3;
  host->SetValue("InputSlot", "Tray2");
  ASSERT_TRUE(panel->restoreValuesAndReturnError());

  // The program changes one byte of the record that it is given.
  const auto staple =
      reinterpret_cast<const std::uint8_t*>(&defaults.Member<DtStaple>()) - defaults.Bytes().data();
  RunSettingsProgram("at=" + std::to_string(2 * staple) + R"(
      printf %s "${MAROVCOREDATA::at}01${MAROVCOREDATA:at + 2}" | basenc -d --base16 >record
      send 1 record)");
  ASSERT_TRUE(panel->saveValuesAndReturnError());
  EXPECT_EQ(panel->summaryInfo()->objectForKey("Staple"), "Left Corner");

  const ProgramResult job =
      RunProgram({JOB_FILTER,
                  {"1", "user", "title", "1", host->JobOptions(), EXAMPLES "/job.ps"},
                  {"PPD=" EXAMPLES "/printer.ppd"}});
  ASSERT_EQ(job.status, 0) << job.errors;
  EXPECT_THAT(job.output, HasSubstr("@PJL SET FINISH=LEFT1POINT\r\n"));
  EXPECT_THAT(job.output, HasSubstr("@PJL SET MEDIASOURCE=TRAY2\r\n"));
  const PdCoreData printed = RecordIn(job.output);
  EXPECT_EQ(printed.Member<DtStaple>().Enum(), PdStaple_e::k1StapleLeft);
  EXPECT_EQ(printed.Member<DtNumCopies>().Val(), 3);
}

}  // namespace
