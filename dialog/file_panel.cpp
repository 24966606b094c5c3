#include "dialog/file_panel.h"

#include <cstdlib>

#include "dialog/drop_exceptions.h"
#include "utility/mv_regex.h"

bool isSandboxed() { return std::getenv("APP_SANDBOX_CONTAINER_ID") != nullptr; }

std::string extractFileTypeForNSOpenPanel(std::string_view filter) {
  MvRegEx ending;
  ending.Compile(R"(.*\|\*\.([a-zA-Z]+)$)", REG_EXTENDED);
  const auto match = ending.Match(std::string(filter));
  return match.empty() ? "pdcfg" : match.back();
}

std::optional<std::string> showLoadSaveDialog(platform::Application& application,
                                              std::string_view filter,
                                              platform::FilePanelMode_e mode) {
  return DropExceptions([&]() -> std::optional<std::string> {
    application.Activate();
    const auto url = application.RunFilePanel(mode, extractFileTypeForNSOpenPanel(filter));
    if (!url || url->scheme != "file") return std::nullopt;
    return url->path;
  });
}
