#include "utility/mv_identity.h"

#include "platform/user.h"

std::string MvGetUserName() {
  auto name = platform::ConsoleUserName();
  if (name.empty()) name = platform::ProcessUserName();
  if (name.empty()) name = platform::LoginName();
  return name;
}
