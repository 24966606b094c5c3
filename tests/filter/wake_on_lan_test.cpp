#include "filter/wake_on_lan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/programs.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace std::string_literals;

class WakeOnLan : public testing::Test {
 protected:
  // A helper that reports its environment, arguments and streams.
  void InstallHelper() {
    const std::string path = folder_.Write(
        "A Folder/BRAVIK_TELLUNA/Helpers/pstoTolvanix_5517_helper.app/Contents/MacOS/"
        "pstoTolvanix_5517_helper",
        "#!/bin/sh\ncd " + folder_.Path() +
            "\nstreams=$(readlink /proc/$$/fd/[012])\n"
            "{ cat /proc/$$/environ; echo $# $streams; } >new && mv new report\n");
    chmod(path.c_str(), S_IRWXU);
  }

  TemporaryFolder folder_;
  const WakeOnLanPaths paths_ = {
      folder_.Write(
          "preferences",
          "hall2=11:11:11:11:11:11\nhall=x=22:22:22:22:22:22\rbroken=00:1B\n=333333333333\n"
          "hall = 00-1b-2c-3d-4e-5f \r\nhall=44:44:44:44:44:44"),
      folder_.Path("A Folder")};
};

TEST_F(WakeOnLan, GivesTheHelperTheQueuesAddressAndNothingElse) {
  InstallHelper();
  EXPECT_TRUE(WakePrinter("hall", paths_));
  ASSERT_TRUE(WaitUntil([&] { return !folder_.Read("report").empty(); }));
  EXPECT_EQ(folder_.Read("report"),
            "MAROVMACADDRESS=00:1B:2C:3D:4E:5F\0"s + "0 /dev/null /dev/null /dev/null\n");
}

TEST_F(WakeOnLan, StartsNothingWithoutAHelperOrAnAddress) {
  EXPECT_FALSE(WakePrinter("hall", paths_));
  InstallHelper();
  for (const char* queue : {"", "hal", "broken"}) EXPECT_FALSE(WakePrinter(queue, paths_)) << queue;
  EXPECT_FALSE(WakePrinter("hall", {folder_.Path("missing"), paths_.supportFolder}));
}

}  // namespace
