#include "platform/user.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>

namespace platform {
namespace {

std::string NameOf(uid_t user) {
  passwd entry;
  passwd* found = nullptr;
  std::array<char, 16384> texts;
  getpwuid_r(user, &entry, texts.data(), texts.size(), &found);
  return found ? found->pw_name : "";
}

}  // namespace

std::string ConsoleUserName() {
  // The console is root's for as long as nobody has been given it.
  struct stat console;
  return stat("/dev/console", &console) == 0 && console.st_uid != 0 ? NameOf(console.st_uid) : "";
}

std::string ProcessUserName() { return NameOf(getuid()); }

std::string LoginName() {
  std::array<char, LOGIN_NAME_MAX> name;
  return getlogin_r(name.data(), name.size()) == 0 ? name.data() : "";
}

}  // namespace platform
