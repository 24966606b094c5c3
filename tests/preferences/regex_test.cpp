#include <clocale>

#include "tests/preferences/session.h"
#include "utility/mv_regex.h"

namespace {

TEST(ApplicationsLocale, NeitherWidensARangeOfLettersNorIsChangedByAMatch) {
  const auto match = [] {
    if (!std::setlocale(LC_ALL, "")) return std::string("no locale");
    MvRegEx letters;
    letters.Compile("[a-z]+", REG_EXTENDED);
    const std::string found = letters.Match("caf\xE9").at(0);
    return uselocale(nullptr) == LC_GLOBAL_LOCALE ? found : "changed";
  };
  ExpectInSession({{"LANG", "en_US"}}, match, "caf");
}

}  // namespace
