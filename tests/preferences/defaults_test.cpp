#include "core/defaults/defaults.h"

#include "core/defaults/verification.h"
#include "tests/preferences/session.h"

namespace {

template <class... Dt>
std::vector<std::uint32_t> DefaultsOf() {
  return {PdGetCoreDefaults().Member<Dt>().Val()...};
}

TEST(UserDefaults, PaperSizesAreLetterWhereLengthsAreInInches) {
  const Environment inches{{"LANG", "en_US"}};
  ExpectInSession(inches, DefaultsOf<DtPageSize, DtTrimLineSize, DtTab1PageSize, DtTab2PageSize>,
                  std::vector{19u, 19u, 2u, 2u});
  ExpectInSession(inches,
                  DefaultsOf<DtTab1Height, DtTab2Height, DtTrimLineCustomPageSizeWidth,
                             DtPerfectBindCustomPageSizeHeight>,
                  std::vector{343'000u, 343'000u, 2'159'000u, 2'794'000u});
}

TEST(UserDefaults, TabsStartInAJapaneseFontButAreNotRepairedToIt) {
  const auto fontsAfterDamageToTheFirst = [] {
    PdCoreData record = PdGetCoreDefaults();
    std::array<char, sizeof(DtTab1FontName)> unterminated;
    unterminated.fill('x');
    record.Member<DtTab1FontName>() = std::bit_cast<DtTab1FontName>(unterminated);
    PdVerifyCoreData(record);
    return std::string(record.Member<DtTab1FontName>().View()) + ", " +
           record.Member<DtTab2FontName>().Val();
  };
  ExpectInSession({{"LANGUAGE", "nl:ja"}, {"LANG", "nl_NL.UTF-8"}}, fontsAfterDamageToTheFirst,
                  "ArialMT, Ryumin-Light");
}

}  // namespace
