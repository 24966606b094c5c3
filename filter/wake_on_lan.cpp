#include "filter/wake_on_lan.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/process.h"
#include "platform/system_log.h"
#include "utility/mv_mac_address.h"
#include "utility/mv_numeric.h"
#include "utility/mv_text.h"

namespace {

constexpr const char* sc_helperPath =
    "/BRAVIK_TELLUNA/Helpers/pstoTolvanix_5517_helper.app/Contents/MacOS/pstoTolvanix_5517_helper";

// As much as can be read.
std::string ReadFile(const std::string& path) {
  std::string text;
  const platform::FileDescriptor file = platform::OpenForReading(path.c_str());
  if (!file) return text;
  std::array<char, 4096> buffer;
  while (const std::size_t count = platform::ReadSome(file.Get(), buffer).value_or(0))
    text.append(buffer.data(), count);
  return text;
}

// The first line of the queue decides. A queue's name may hold "=", which an address does not.
MacAddress FindAddress(std::string_view preferences, std::string_view queue) {
  while (!preferences.empty()) {
    const std::string_view line = preferences.substr(0, preferences.find_first_of("\r\n"));
    const std::size_t equals = line.rfind('=');
    if (equals != line.npos && MvTrim(line.substr(0, equals)) == queue)
      return ParseMacAddress(MvTrim(line.substr(equals + 1)));
    preferences.remove_prefix(MvMin(line.size() + 1, preferences.size()));
  }
  return {};
}

}  // namespace

bool WakePrinter(std::string_view queue, const WakeOnLanPaths& paths) {
  if (queue.empty()) return false;
  const MacAddress address = FindAddress(ReadFile(paths.preferences), queue);
  if (address == MacAddress()) return false;

  const platform::Command helper = {
      .path = paths.supportFolder + sc_helperPath,
      .environment = {"MAROVMACADDRESS=" + FormatMacAddress(address)}};
  if (platform::StartWithoutWaiting(helper)) return true;
  platform::SystemLog(std::string("WOL: caught exception: ") + std::strerror(errno));
  return false;
}
