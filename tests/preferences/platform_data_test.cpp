#include "core/constraints/platform_data.h"

#include <gtest/gtest.h>

#include "core/defaults/defaults.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

namespace {

TEST(CustomPapers, TellTheMergeWhetherAPaperCameFromThePrinter) {
  const TemporaryFolder folder;
  const ScopedVariable configuration("XDG_CONFIG_HOME", folder.Path());
  folder.Write("com.apple.print.custompapers",
               "[1]\nname=Banner\nwidth=500\nheight=1000\nfromengine=true\n"
               "[2]\nwidth=612\nheight=792\nfromengine=true\n");
  PdPageSizes_t papers;
  ASSERT_TRUE(PdReadCustomPaperSizes(papers));
  EXPECT_EQ(papers.front().width, 176'389u);
  EXPECT_EQ(papers.front().height, 352'778u);

  const auto typeOf = [](const char* name) {
    PdCoreData record = PdGetCoreDefaults();
    PdPlatformData data;
    data.pageSizeName.Set(name);
    PlatformData2CoreData(&record, &data, nullptr, ModificationHandling_e::kKeepInputSlot, nullptr);
    return record.Member<DtPageSizeType>().Enum();
  };
  EXPECT_EQ(typeOf("Banner"), PdPageSizeType_e::kFromEngine);
  EXPECT_EQ(typeOf("banner"), PdPageSizeType_e::kNotFromEngine);
  EXPECT_EQ(typeOf(""), PdPageSizeType_e::kNotFromEngine);
}

}  // namespace
