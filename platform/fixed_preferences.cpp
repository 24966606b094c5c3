// The job filter's answers: the same for every user and in every locale.
#include "platform/user_preferences.h"

namespace platform {

bool UsesMetricSystem() { return true; }

std::vector<std::string> PreferredLanguages() { return {"en_US"}; }

std::vector<CustomPaper> CustomPapers() { return {}; }

}  // namespace platform
