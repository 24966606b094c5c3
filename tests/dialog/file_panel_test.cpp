#include "dialog/file_panel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/dialog/test_host.h"
#include "tests/support/scoped_variable.h"

namespace {

using platform::FilePanelMode_e;
using Choice = std::optional<platform::Url>;

TEST(FilePanel, TakesTheExtensionThatEndsTheFilter) {
  EXPECT_EQ(extractFileTypeForNSOpenPanel("Old|*.old|New|*.New"), "New");
  for (const auto filter : {"", "*.cfg", "All|*.cf2", "All|*.", "All|*.cfg "})
    EXPECT_EQ(extractFileTypeForNSOpenPanel(filter), "pdcfg") << filter;
}

TEST(FilePanel, GivesOnlyThePathOfALocalFile) {
  TestHost host;
  const auto show = [&] { return showLoadSaveDialog(host, "Mine|*.cfg", FilePanelMode_e::kSave); };
  host.filePanel = [&](FilePanelMode_e mode, std::string_view extension) {
    EXPECT_TRUE(host.active);
    EXPECT_EQ(mode, FilePanelMode_e::kSave);
    return Choice({"file", "/home/flyer." + std::string(extension)});
  };
  EXPECT_EQ(show(), "/home/flyer.cfg");

  host.filePanel = [](auto...) { return Choice({"smb", "/flyer.cfg"}); };
  EXPECT_EQ(show(), std::nullopt);
  host.filePanel = [](auto...) { return Choice(); };
  EXPECT_EQ(show(), std::nullopt);
  host.filePanel = [](auto...) -> Choice { throw std::runtime_error("no"); };
  EXPECT_EQ(show(), std::nullopt);
}

TEST(FilePanel, EvenAnEmptyContainerIdMeansASandbox) {
  const ScopedVariable none("APP_SANDBOX_CONTAINER_ID", std::nullopt);
  EXPECT_FALSE(isSandboxed());
  const ScopedVariable empty("APP_SANDBOX_CONTAINER_ID", "");
  EXPECT_TRUE(isSandboxed());
}

}  // namespace
