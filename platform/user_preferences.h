// What the driver knows of its user. A program chooses the answers when it is linked: the library
// `user_preferences` asks the user's session, and `fixed_preferences` serves the job filter, which
// runs for the printing system and not for any one user.
#pragma once

#include <string>
#include <vector>

namespace platform {

// True unless the user's locale measures in inches.
bool UsesMetricSystem();

// Language identifiers such as "de" or "zh_TW", the most wanted first: those of LANGUAGE, unless
// the messages locale is C or POSIX, and then the messages locale itself.
std::vector<std::string> PreferredLanguages();

struct CustomPaper {
  std::string name;  // UTF-8; may be empty
  int width = 0;     // in points
  int height = 0;    // in points
  bool fromEngine = false;

  bool operator==(const CustomPaper&) const = default;
};

// Read afresh on every call, from the key file "com.apple.print.custompapers" in the user's
// configuration folder: one group for each paper, with the keys "name", "width", "height" and
// "fromengine". A missing or damaged file holds no papers; a paper without a usable width and
// height is passed over.
std::vector<CustomPaper> CustomPapers();

}  // namespace platform
