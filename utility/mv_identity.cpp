#include "utility/mv_identity.h"

#include <unistd.h>

#include <ctime>

#include "platform/user.h"

std::string MvGetUserName() {
  auto name = platform::ConsoleUserName();
  if (name.empty()) name = platform::ProcessUserName();
  if (name.empty()) name = platform::LoginName();
  return name;
}

std::string MvMakeConnectionName() {
  return "MAROVPDE" + std::to_string(getpid()) +
         std::to_string(static_cast<unsigned long>(std::clock()));
}
