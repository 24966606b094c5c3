// Waking the printer before a job, which a separate helper program does.
#pragma once

#include <string>
#include <string_view>

struct WakeOnLanPaths {
  // Lines of a queue's name, "=" and its printer's hardware address.
  std::string preferences = "/Library/Preferences/Tolvanix 5517 Printer Driver Preferences";
  std::string supportFolder = "/Library/Application Support";
};

// Starts the helper, if the preferences give the queue an address, and does not wait for it. A
// failure is only logged: the printer may well be awake. True when the helper was started.
bool WakePrinter(std::string_view queue, const WakeOnLanPaths& paths = {});
