// What belongs to the print dialog and not to the driver: paper, orientation, paper feed, copies,
// the printer and the user.
#pragma once

#include <string>

#include "core/constraints/platform_data.h"
#include "platform/ppd_file.h"
#include "platform/print_dialog_host.h"

// A built-in size is named in the language of the PPD. Any other paper is a custom size, which has
// a name only when the user made it.
PdPlatformData getPlatformData(platform::PDEPluginCallback& host, const platform::PpdFile& ppd);

std::string getPrinterId(platform::PDEPluginCallback& host);
std::string getUserName();
