#include "platform/user_preferences.h"

#include "tests/preferences/session.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

TEST(UserPreferences, MeasuringUnitFollowsTheLocaleAndIsMetricWithoutOne) {
  ExpectInSession({{"LANG", "en_US"}}, UsesMetricSystem, false);
  ExpectInSession({{"LANG", "C"}, {"LC_MEASUREMENT", "en_US"}}, UsesMetricSystem, false);
  ExpectInSession({{"LC_ALL", "C"}, {"LC_MEASUREMENT", "en_US"}}, UsesMetricSystem, true);
  ExpectInSession({{"LANG", "not_installed"}}, UsesMetricSystem, true);
  ExpectInSession({}, UsesMetricSystem, true);
}

TEST(UserPreferences, LanguagesAreTheUsersListAndThenTheMessagesLocale) {
  const std::pair<Environment, std::vector<std::string>> cases[] = {
      {{}, {}},
      {{{"LANGUAGE", ":nl::fr_FR@euro:"}, {"LANG", "de_DE.UTF-8"}}, {"nl", "fr_FR", "de_DE"}},
      {{{"LC_ALL", "ja_JP.eucJP"}, {"LC_MESSAGES", "it"}, {"LANG", "de"}}, {"ja_JP"}},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "it"}, {"LANG", "de"}}, {"it"}},
  };
  for (const auto& [environment, languages] : cases)
    ExpectInSession(environment, PreferredLanguages, languages);
}

class CustomPapersTest : public testing::Test {
 protected:
  void Write(const char* text) { folder_.Write("com.apple.print.custompapers", text); }
  void Expect(const std::vector<CustomPaper>& papers) {
    ExpectInSession({{"XDG_CONFIG_HOME", folder_.Path()}}, CustomPapers, papers);
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(CustomPapersTest, BadEntriesDoNotLoseTheOthers) {
  Write(
      "[a]\nname=Große Karte\nwidth=612\nheight=792\nfromengine=true\n"
      "[no height]\nname=B\nwidth=612\n"
      "[no number]\nwidth=wide\nheight=792\n"
      "[not a number]\nwidth=nan\nheight=792\n"
      "[negative]\nwidth=-612\nheight=792\n"
      "[endless]\nwidth=612\nheight=1e30\n"
      "[nameless]\nwidth=595.28\nheight=841.89\nfromengine=perhaps\n");
  Expect({{"Große Karte", 612, 792, true}, {"", 595, 842, false}});
}

TEST_F(CustomPapersTest, AMissingOrDamagedFileHoldsNone) {
  Expect({});
  Write("[a]\nwidth=612\nheight=792\n\x01\xff no key file\n");
  Expect({});
}

}  // namespace
}  // namespace platform
