#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <stdexcept>

#include "dialog/pipe_frames.h"
#include "tests/dialog/loaded_panel.h"
#include "tests/support/private_keyring.h"
#include "utility/mv_encoding.h"
#include "utility/mv_identity.h"

namespace {

using namespace std::literals;
using platform::AppNotice_e;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Pair;
using testing::UnorderedElementsAre;

using SettingsProgramRun = LoadedPanel;

std::map<std::string, std::string> Variables(const std::string& environment) {
  std::map<std::string, std::string> variables;
  std::istringstream entries(environment);
  for (std::string name; std::getline(entries, name, '=');)
    std::getline(entries, variables[name], '\0');
  return variables;
}

TEST_F(SettingsProgramRun, GivesTheProgramSixVariablesThreeStreamsAndANewNameEachTime) {
  const platform::FileDescriptor stray(open("/dev/null", O_RDONLY));
  host->windowLevel = -7;
  host->copies = 0x1234;
  ReceiveFromProgram(RecordWith(PdOutputMethod_e::kHold));

  // The shell holds its script open as descriptor 255.
  constexpr auto describe = "cat /proc/$$/environ >environment; (ls /proc/$$/fd >streams; :)";
  RunSettingsProgram(describe);
  auto variables = Variables(bundle.Read("environment"));
  EXPECT_THAT(variables,
              UnorderedElementsAre(
                  Pair("MAROVPDECONNECTION",
                       MatchesRegex("MAROVPDE" + std::to_string(getpid()) + "[0-9]+")),
                  Pair("MAROVCOREDATA", MvHexEncode(Stored().Bytes())),
                  Pair("MAROVPLATFORMDATA", "4134" + std::string(2 * 126, '0') + "01" + "002D5190" +
                                                "00200B20" + "00" + "00" + "1234"),
                  Pair("MAROVPRINTERID", "Büro 2"), Pair("MAROVPDEWINDOWLEVEL", "-7"),
                  Pair("MAROVUSERNAME", MvGetUserName())));
  EXPECT_EQ(bundle.Read("streams"), "0\n1\n2\n255\n");

  RunSettingsProgram(describe);
  EXPECT_NE(Variables(bundle.Read("environment"))["MAROVPDECONNECTION"],
            variables["MAROVPDECONNECTION"]);
}

TEST_F(SettingsProgramRun, DoesNothingWithoutTheProgram) {
  ASSERT_TRUE(panel->panelView());
  host->pressButton();
  EXPECT_THAT(host->windowChanges, IsEmpty());
  EXPECT_THAT(host->settings, IsEmpty());
}

TEST_F(SettingsProgramRun, TakesTheRecordOfAProgramWhoseEndIsSeenFirstAndReapsIt) {
  host->events.push_back([&] {
    EXPECT_TRUE(WaitUntil([&] { return bundle.Read("stat").find(") Z") != std::string::npos; }));
    host->pressButton();
    return AppNotice_e::kDidBecomeActive;
  });
  bundle.Write("record", Image(RecordWith(PdOutputMethod_e::kHold)));
  RunSettingsProgram("ln -s /proc/$$/stat stat; send 5; send 1 record");
  EXPECT_THAT(Stored(), IsRecord(RecordWith(PdOutputMethod_e::kHold)));
  EXPECT_THAT(host->windowChanges, ElementsAre("modal", "free", "key"));
  EXPECT_EQ(bundle.Read("stat"), "");
}

TEST_F(SettingsProgramRun, KeepsTheLastRecordWhateverTheProgramDoesNext) {
  const PdCoreData held = RecordWith(PdOutputMethod_e::kHold);
  bundle.Write("record", Image(held));
  bundle.Write("other", Image(defaults));
  for (const auto misdeed : {
           "kill -KILL $$",
           "head -c 300000 /dev/urandom",
           "printf x; send 1 other",
           "printf MAROV",
           "header 1 27526; head -c 27525 other",
           "header 1 4294967295; cat other other other other",
           "send 1; send 2; send 3; send 0 other; send 7 other; send -1 other; send 99",
           "exec <&-; send 5; send 4; sleep 0.1",
           "exec >&-; sleep 0.1",
           // It reads none of the answers, and leaves both pipes to a child that outlives it.
           "exec 3<&0; echo >alive; (while [[ -e alive ]]; do sleep 0.1; done) &"
           "send 5 >frame; for _ in {1..12}; do cat frame frame >two; mv two frame; done;"
           "head -c 62000 frame",
       }) {
    SCOPED_TRACE(misdeed);
    host->windowChanges.clear();
    host->settings.clear();
    RunSettingsProgram("send 1 record; "s + misdeed);
    EXPECT_THAT(host->windowChanges, ElementsAre("modal", "free", "key"));
    EXPECT_THAT(Stored(), IsRecord(held));
  }
}

TEST_F(SettingsProgramRun, ResetsToTheDefaultsOnARecordOfTheWrongLengthOrVersion) {
  const std::string held = Image(RecordWith(PdOutputMethod_e::kHold));
  std::string foreign = held;
  foreign[3] ^= 1;
  bundle.Write("record", held);
  for (const auto& wrong : {held.substr(0, held.size() - 1), held + '\0', foreign,
                            held + std::string(1'000'000, '\0')}) {
    bundle.Write("wrong", wrong);
    RunSettingsProgram("send 1 record; send 1 wrong");
    EXPECT_THAT(Stored(), IsRecord(defaults)) << wrong.size();
  }
}

TEST_F(SettingsProgramRun, RepairsTheRecordThatItReceives) {
  PdCoreData record = RecordWith(PdOutputMethod_e::kHold, PdStaple_e{200});
  auto& text = record.Member<DtFileName>();
  std::memset(static_cast<void*>(&text), 'x', sizeof text);
  ReceiveFromProgram(record);
  EXPECT_THAT(Stored(), IsRecord(RecordWith(PdOutputMethod_e::kHold)));
}

TEST_F(SettingsProgramRun, RaisesTheProgramOnlyWhileTheDialogsApplicationIsActive) {
  host->windowLevel = 0x0102030405060708;
  const auto notice = [&](AppNotice_e kind, bool active) {
    host->events.push_back([=, this] { return host->active = active, kind; });
  };
  notice(AppNotice_e::kDidUpdate, false);
  notice(AppNotice_e::kDidBecomeActive, false);
  notice(AppNotice_e::kNone, true);
  notice(AppNotice_e::kDidUpdate, true);
  RunSettingsProgram("receive 0 first; receive 0 second; ask 5 level");
  for (const auto file : {"first", "second", "level"})
    EXPECT_EQ(bundle.Read(file), "\10\7\6\5\4\3\2\1") << file;
}

TEST_F(SettingsProgramRun, CountsTheDialogAndTheAnnouncedProgramAsActive) {
  host->activeProcess = [&]() -> pid_t { return std::stoi(bundle.Read("active")); };
  RunSettingsProgram(R"(
      check() { echo "$1" >active; ask 4 answer; cat answer >>answers; }
      check $PPID; check $$; check 0
      header 6 5; word $$; printf x; check $$
      header 6 4; word $$; check $$; check $PPID; check 1
      check 'the host throws')");
  EXPECT_EQ(bundle.Read("answers"), "\1\0\0\0\1\1\0\0"sv);
}

TEST_F(SettingsProgramRun, FreesTheDialogAndEndsTheProgramWhenTheHostsEventLoopThrows) {
  host->events.push_back([&]() -> AppNotice_e {
    EXPECT_TRUE(WaitUntil([&] { return !bundle.Read("stat").empty(); }));
    throw std::runtime_error("no");
  });
  RunSettingsProgram("ln -s /proc/$$/stat stat; receive 0 nothing");
  EXPECT_THAT(host->windowChanges, ElementsAre("modal", "free"));
  EXPECT_EQ(bundle.Read("stat"), "");
  ReceiveFromProgram(defaults);
  EXPECT_THAT(Stored(), IsRecord(defaults));
}

TEST_F(SettingsProgramRun, StaysLoadedForTheSakeOfItsSignalHandler) {
  RunSettingsProgram("");
  panel.reset();
  void* module = dlopen(DIALOG_EXTENSION, RTLD_NOW | RTLD_NOLOAD);
  for (int opened = 0; opened < 3; ++opened) dlclose(module);
  EXPECT_EQ(raise(SIGPIPE), 0);
}

class KeychainRequests : public LoadedPanel {
 protected:
  static std::string Info(std::string account, std::string password, std::string service,
                          std::int32_t status = 0) {
    for (std::string* text : {&account, &password, &service}) text->resize(512);
    return account + password + service + std::string(AsPayload(status));
  }

  std::string Ask(PipeOperation_e type, const std::string& request) {
    bundle.Write("request", request);
    bundle.Write("answer", "");
    RunSettingsProgram("ask " + std::to_string(type) + " answer request");
    return bundle.Read("answer");
  }
  std::string Get(const std::string& request) { return Ask(PipeOpGetKeyChainPassword, request); }
  std::string Set(const std::string& request) { return Ask(PipeOpSetKeyChainPassword, request); }

  PrivateKeyring keyring;
};

TEST_F(KeychainRequests, StoreAndFindPasswords) {
  EXPECT_EQ(Get(Info("ann", "left over", "press")), Info("ann", "", "press", -25300));
  EXPECT_EQ(Set(Info("ann", "sécret", "press", 9)), Info("ann", "sécret", "press", 0));
  EXPECT_EQ(keyring.Lookup("press", "ann"), "sécret");
  EXPECT_EQ(Set(Info("ann", "", "press")), Info("ann", "", "press", 1));

  const std::string request = Info("ann", "", "press");
  for (const auto& form : {request, request.substr(0, 1029), request + std::string(70'000, 'x')})
    EXPECT_EQ(Get(form), Info("ann", "sécret", "press")) << form.size();

  keyring.Store("press", "bob", std::string(510, 'p') + "é");
  EXPECT_EQ(Get(Info("bob", "", "press")), Info("bob", std::string(510, 'p'), "press"));
}

TEST_F(KeychainRequests, LeaveSigPipeHandledAndNotIgnored) {
  Get(Info("ann", "", "press"));
  struct sigaction action {};
  sigaction(SIGPIPE, nullptr, &action);
  EXPECT_NE(action.sa_handler, SIG_IGN);
  EXPECT_NE(action.sa_handler, SIG_DFL);
}

TEST_F(KeychainRequests, WithAnUnterminatedTextAreRefused) {
  const std::string full(512, 'x');
  keyring.Store("press", full, "found by reading on");
  EXPECT_EQ(Get(Info(full, "", "press")), Info(full, "", "press", -25300));
  EXPECT_EQ(Set(Info("ann", full, "press")), Info("ann", full, "press", 1));
  EXPECT_EQ(Set(Info("ann", "secret", full)), Info("ann", "secret", full, 1));
  EXPECT_EQ(keyring.Lookup("press", "ann"), "");
}

}  // namespace
