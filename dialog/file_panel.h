// Letting the user choose a file to load settings from, or to save them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/print_dialog_host.h"

bool isSandboxed();

// The extension that ends a filter such as "Settings|*.cfg", else that of the driver's own files.
std::string extractFileTypeForNSOpenPanel(std::string_view filter);

// The path of the chosen file. Nothing when the user cancels or chooses what is not a local file.
std::optional<std::string> showLoadSaveDialog(platform::Application& application,
                                              std::string_view filter,
                                              platform::FilePanelMode_e mode);
