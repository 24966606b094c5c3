// The places where the system keeps the name of the user. Each gives an empty text when it has
// none.
#pragma once

#include <string>

namespace platform {

// The user to whom the console has been handed over.
std::string ConsoleUserName();

// The user database's name for the process's real user.
std::string ProcessUserName();

std::string LoginName();

}  // namespace platform
