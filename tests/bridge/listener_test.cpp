#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/bridge/service_fixture.h"

namespace {

using testing::HasSubstr;

platform::Command DBusSend(const std::string& address, const std::string& method) {
  return {"dbus-send", {"--peer=" + address, "--print-reply", "/", gc_protocolPrefix + method}};
}

platform::Command AsStranger(platform::Command command) {
  command.arguments.insert(command.arguments.begin(), {"--reuid=65534", command.path});
  command.path = "setpriv";
  return command;
}

std::ptrdiff_t CountSocketsAndPrograms(pid_t process) {
  std::ptrdiff_t count = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd")) {
    std::error_code closedMeanwhile;
    const std::string target = std::filesystem::read_symlink(entry, closedMeanwhile);
    count += target.starts_with("socket:") || target.find("pidfd") != target.npos;
  }
  return count;
}

TEST_F(BridgeService, ServesAProgramThatUsesAnotherDBusLibrary) {
  InstallProgram("exec dbus-send --peer=unix:abstract=$MAROVPDECONNECTION --print-reply / " +
                 gc_protocolPrefix + "server_protocol.getPrinterId");
  const auto peer = ConnectPeer();
  const auto program = StartProgram(*peer);
  EXPECT_EQ(peer->Receive(), "/ getPrinterIdWithReply()");
  peer->Reply("('press',)");
  EXPECT_TRUE(WaitUntil([&] { return kill(program, 0) != 0; })) << "not reaped";
  EXPECT_THAT(Log(), HasSubstr("string \"press\""));
}

TEST_F(BridgeService, StartsAndRaisesForTheNewestConnectionAndStartsOnlyOnce) {
  const auto older = ConnectPeer(), newer = ConnectPeer();
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(older->Call("startXpcService"), "()");
  const auto program = ConnectProgram(ReceiveProgramId(*newer));
  program->Call("setDelegate", "(objectpath '/ui',)");

  EXPECT_EQ(newer->Call("startXpcService"), "()");
  EXPECT_EQ(older->Call("raiseUI", "(int64 7,)"), "()");
  EXPECT_EQ(program->Receive(), "/ui raiseUI(int64 7,)");
  program->Call("uiClosed");
  EXPECT_EQ(newer->Receive(), "/ uiClosed()");
}

TEST_F(BridgeService, KeepsAWaitingRelayFromHoldingUpAnother) {
  const auto slowPeer = ConnectPeer();
  const auto slowProgram = ConnectProgram(StartProgram(*slowPeer));
  slowProgram->Send("getUserName");
  slowPeer->Receive();

  const auto peer = ConnectPeer();
  EXPECT_EQ(ConnectProgram(StartProgram(*peer))->Call("uiClosed"), "()");
  slowPeer->Reply("('ann',)");
  EXPECT_EQ(slowProgram->Receive(), "('ann',)");
}

// As other libraries may greet: in more steps, and claiming users.
TEST_F(BridgeService, GreetsAsEveryDBusClientMay) {
  using namespace std::string_literals;
  const RawClient client("unix:path=" + SocketPath());
  const std::pair<std::string, std::string> dialogue[] = {
      {"\0AUTH EXTERNAL "s + RawClient::Identity(geteuid() + 1) + "\r\n", "REJECTED EXTERNAL"},
      {"AUTH ANONYMOUS\r\n", "REJECTED EXTERNAL"},
      {"DATA\r\n", "ERROR"},
      {"AUTH EXTERNAL\r\n", "DATA"},
      {"CANCEL\r\n", "REJECTED EXTERNAL"},
      {"AUTH EXTERNAL\r\n", "DATA"},
      {"DATA\r\n", "OK "},
      {"NEGOTIATE_UNIX_FD\r\n", "ERROR"},
      {"AUTH EXTERNAL " + RawClient::Identity(geteuid()) + "\r\n", "ERROR"},
  };
  for (const auto& [line, answer] : dialogue) {
    client.Write(line);
    EXPECT_THAT(client.ReadLine(), testing::StartsWith(answer)) << line;
  }
  client.Write("BEGIN\r\n");
  client.Call("xpc_client_protocol", "startXpcService");
  FirstProgram();
}

// Clients of our own user that hang before their greeting is done, on the service's socket and on
// a relay's.
TEST_F(BridgeService, LetsNoStalledClientHoldUpAnotherAndDropsThemSoon) {
  using namespace std::string_view_literals;
  const auto peer = ConnectPeer();
  const std::string addresses[] = {"unix:path=" + SocketPath(), RelayAddress(StartProgram(*peer))};
  std::vector<RawClient> stalled;
  for (const auto& address : addresses)
    for (const auto greeting : {""sv, "\0"sv, "\0AUTH EXTERNAL 3"sv})
      for (int i = 0; i < 100; ++i) stalled.emplace_back(address).Write(greeting);

  for (const auto& address : addresses) {
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_EQ(
        RunProgram({"dbus-send",
                    {"--peer=" + address, "--print-reply", "/", "org.freedesktop.DBus.Peer.Ping"}})
            .status,
        0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(3));
  }
  EXPECT_TRUE(WaitUntil([&] { return std::ranges::all_of(stalled, &RawClient::IsClosed); }));
  EXPECT_EQ(peer->Call("raiseUI", "(int64 1,)"), "()");
}

TEST_F(BridgeService, CutsOffAPeerThatStopsReadingAndServesItsProgramOn) {
  const RawClient peer("unix:path=" + SocketPath());
  peer.Greet();
  peer.Call("xpc_client_protocol", "startXpcService");
  const auto program = ConnectProgram(FirstProgram());
  for (std::size_t i = 0; i < LargeRecordsToOverflow(); ++i)
    ASSERT_EQ(program->Call("setCoreData", LargeRecord()), "()");

  EXPECT_EQ(program->Call("getUserName"), "('',)");
  EXPECT_TRUE(WaitUntil([&] { return peer.IsClosed(); }));
  EXPECT_EQ(program->Call("uiClosed"), "()");
  StartProgram(*ConnectPeer());
  EXPECT_THAT(Log(), testing::Not(HasSubstr("secret")));
}

TEST_F(BridgeService, ServesOnlyTheFirstConnectionToARelay) {
  const auto peer = ConnectPeer();
  const auto call = DBusSend(RelayAddress(StartProgram(*peer)), "server_protocol.uiClosed");
  EXPECT_EQ(RunProgram(call).status, 0);
  EXPECT_EQ(RunProgram(call).status, 1);
  EXPECT_THAT(Log(), testing::ContainsRegex("Incoming connection.*Incoming connection"));
}

TEST_F(BridgeService, RefusesStrangersWithoutLosingAnything) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can act as another user";
  const auto peer = ConnectPeer();
  chmod(folder_.Path().c_str(), 0755);
  chmod(SocketPath().c_str(), 0777);
  const auto start = DBusSend("unix:path=" + SocketPath(), "xpc_client_protocol.startXpcService");
  EXPECT_EQ(RunProgram(AsStranger(start)).status, 1);

  const auto request = DBusSend(RelayAddress(StartProgram(*peer)), "server_protocol.uiClosed");
  EXPECT_EQ(RunProgram(AsStranger(request)).status, 1);
  EXPECT_THAT(Log(), HasSubstr("of user 65534"));
  EXPECT_EQ(RunProgram(request).status, 0);
  EXPECT_EQ(RunProgram(start).status, 0);
}

TEST_F(BridgeService, TellsNothingOfAMissingProgramAndCanTryAgain) {
  std::filesystem::rename(folder_.Path(sc_programName), folder_.Path("hidden"));
  const auto peer = ConnectPeer();
  EXPECT_EQ(peer->Call("startXpcService"), "()");
  EXPECT_EQ(peer->Call("raiseUI", "(int64 1,)"), "()");
  std::filesystem::rename(folder_.Path("hidden"), folder_.Path(sc_programName));
  StartProgram(*peer);
}

TEST_F(BridgeService, FreesARelayOnceItsPeerAndItsProgramHaveGone) {
  const auto first = ConnectPeer();
  const auto firstProgram = ConnectProgram(StartProgram(*first));
  firstProgram->Call("setDelegate", "(objectpath '/ui',)");
  const auto held = CountSocketsAndPrograms((*service_)->Id());

  // Every order of departure, with a request in flight.
  for (const std::string_view order : {"012", "021", "102", "120", "201", "210"}) {
    const auto peer = ConnectPeer();
    const auto id = StartProgram(*peer);
    const auto program = ConnectProgram(id);
    program->Send("getUserName");
    peer->Receive();
    const std::function<void()> departures[] = {[&] { peer->HangUp(); }, [&] { program->HangUp(); },
                                                [&] { kill(id, SIGKILL); }};
    for (const char who : order) departures[who - '0']();
    EXPECT_TRUE(WaitUntil([&] { return CountSocketsAndPrograms((*service_)->Id()) == held; }));
  }
  EXPECT_EQ(first->Call("startXpcService"), "()");
}

TEST_F(BridgeService, ReplacesADeadServiceButNotALivingOne) {
  ConnectPeer();
  const auto second = RunProgram(ServiceCommand());
  EXPECT_EQ(second.status, 1);
  EXPECT_THAT(second.errors, HasSubstr(SocketPath()));
  ConnectPeer();
  StartService();
  ConnectPeer();
}

TEST_F(BridgeService, IsStartedOnDemandByItsInstalledUnits) {
  ASSERT_EQ(
      RunProgram({CMAKE_PROGRAM, {"--install", BRIDGE_BUILD_FOLDER, "--prefix", folder_.Path()}})
          .status,
      0);
  const auto installed = folder_.Path("libexec/printer-driver/");
  EXPECT_THAT(folder_.Read("lib/systemd/user/ui-bridge-service.service"),
              HasSubstr("ExecStart=\"" + installed + "ui-bridge-service\""));
  EXPECT_THAT(folder_.Read("lib/systemd/user/sockets.target.wants/ui-bridge-service.socket"),
              HasSubstr("ListenStream=%t/ui-bridge-service"));
  EXPECT_THAT(folder_.Read("share/dbus-1/interfaces/ui-bridge-service.xml"), HasSubstr("<node>"));

  service_.reset();
  std::filesystem::remove(SocketPath());
  std::filesystem::rename(folder_.Path(sc_programName), installed + sc_programName);
  service_.emplace(platform::Command{"systemd-socket-activate",
                                     {"--listen", SocketPath(), installed + "ui-bridge-service"}});
  StartProgram(*ConnectPeer());
}

}  // namespace
