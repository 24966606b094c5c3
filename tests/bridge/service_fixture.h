// The built bridge service, running in a folder of its own beside a small settings program.
#pragma once

#include <fcntl.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/peer_connection.h"
#include "tests/bridge/stand_in.h"
#include "tests/support/programs.h"
#include "tests/support/temporary_folder.h"

class BridgeService : public testing::Test {
 protected:
  static constexpr char sc_programName[] = "Tolvanix_8843_ui.app";

  // The program notes its environment and lives until its input, which is the service's, is closed.
  // The tests speak for it.
  BridgeService() {
    std::filesystem::copy_file(BRIDGE_SERVICE, folder_.Path("service"));
    InstallProgram("tr '\\0' '\\n' </proc/$$/environ >environment.$$; read line");
    StartService();
  }

  void TearDown() override {
    EXPECT_EQ((*service_)->Wait({}), std::nullopt) << "The service has ended";
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("CRITICAL")));
  }

  void InstallProgram(const std::string& script) const {
    std::filesystem::permissions(
        folder_.Write(sc_programName, "#!/bin/sh\ncd \"${0%/*}\" || exit\n" + script + '\n'),
        std::filesystem::perms::owner_all);
  }

  platform::Command ServiceCommand() const {
    return {folder_.Path("service"), {},         {"XDG_RUNTIME_DIR=" + folder_.Path()},
            input_.readEnd.Get(),    log_.Get(), log_.Get()};
  }

  void StartService() { service_.emplace(ServiceCommand()); }

  std::string SocketPath() const { return folder_.Path("ui-bridge-service"); }
  std::string Log() const { return folder_.Read("log"); }

  // Once a call has been answered, the service has made this the newest connection.
  std::unique_ptr<StandIn> ConnectPeer() const {
    auto peer = std::make_unique<StandIn>("unix:path=" + SocketPath(), "xpc_client_protocol");
    EXPECT_EQ(peer->Call("raiseUI", "(int64 0,)"), "()");
    return peer;
  }

  // The settings program's process id, as it is announced to the peer.
  static pid_t ReceiveProgramId(StandIn& peer) {
    const auto call = peer.Receive();
    EXPECT_THAT(call, testing::StartsWith("/ setUiPid("));
    return std::stoi(call.substr(call.find('(') + 1));
  }

  static pid_t StartProgram(StandIn& peer) {
    EXPECT_EQ(peer.Call("startXpcService"), "()");
    return ReceiveProgramId(peer);
  }

  // The settings program that was started first, found by the note of its environment.
  pid_t FirstProgram() const {
    const std::string note = "environment.";
    pid_t program = 0;
    EXPECT_TRUE(WaitUntil([&] {
      for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
        if (const auto name = entry.path().filename().string(); name.starts_with(note))
          program = std::stoi(name.substr(note.size()));
      return program != 0;
    })) << "No program has started";
    return program;
  }

  std::string RelayAddress(pid_t program) {
    std::string environment;
    WaitUntil([&] {
      environment = folder_.Read("environment." + std::to_string(program));
      return environment.ends_with('\n');
    });
    EXPECT_THAT(environment, testing::MatchesRegex("MAROVPDECONNECTION=MAROVPDE" +
                                                   std::to_string((*service_)->Id()) + "[0-9]+\n"));
    environment.pop_back();
    return "unix:abstract=" + environment.substr(environment.find('=') + 1);
  }

  // A record notification of 64 KiB, and how many of them are twice what may wait for a peer.
  static std::string LargeRecord() {
    std::string record;
    while (record.size() < 64 * 1024) record += "secret";
    return "(b'" + record + "',)";
  }
  static std::size_t LargeRecordsToOverflow() {
    return 2 * platform::PeerConnection::sc_longestBacklog / (64 * 1024);
  }

  std::unique_ptr<StandIn> ConnectProgram(pid_t program) {
    return std::make_unique<StandIn>(RelayAddress(program), "server_protocol");
  }

  TemporaryFolder folder_;
  platform::FileDescriptor log_{open(folder_.Write("log", "").c_str(), O_WRONLY | O_APPEND)};
  platform::Pipe input_ = platform::OpenPipe().value();
  std::optional<BackgroundProgram> service_;
};
