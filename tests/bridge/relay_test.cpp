#include "tests/bridge/service_fixture.h"

namespace {

struct Exchange {
  std::string request, arguments, reply, answer, defaultAnswer;
};

const Exchange sc_exchanges[] = {
    {"getPrinterId", "()", "('press',)", "('press',)", "('',)"},
    {"getUserName", "()", "('ann',)", "('ann',)", "('',)"},
    {"getCoreData", "()", "('0a1B',)", "([byte 0x0a, 0x1b],)", "(@ay [],)"},
    {"getPlatformData", "()", "('FF01',)", "([byte 0xff, 0x01],)", "(@ay [],)"},
    {"getPdeWindowLevel", "()", "(int64 -5000000000,)", "(int64 -5000000000,)", "(int64 0,)"},
    {"isAppActive", "()", "(true,)", "(true,)", "(false,)"},
    {"setKeyChainPassword", "(b'ann', b'secret\\377', b'press')", "(true,)", "(true,)", "(false,)"},
    {"getKeyChainPassword", "(b'ann', b'press')", "('secret', -25300)",
     "({'PASSWORD': <'secret'>, 'STATUS': <-25300>},)",
     "({'PASSWORD': <''>, 'STATUS': <-25293>},)"},
};

class Relay : public BridgeService {
 protected:
  // What the program is answered when the peer gives this reply.
  std::string Relayed(const std::string& request, const std::string& arguments,
                      const std::string& reply) {
    program_->Send(request, arguments);
    EXPECT_EQ(peer_->Receive(), "/ " + request + "WithReply" + arguments);
    peer_->Reply(reply);
    return program_->Receive();
  }

  std::unique_ptr<StandIn> peer_ = ConnectPeer();
  std::unique_ptr<StandIn> program_ = ConnectProgram(StartProgram(*peer_));
};

TEST_F(Relay, CarriesAllElevenRequestsAndLogsNoneOfThem) {
  // A loaded machine may miss the half second of isAppActive, so a wrong answer gets more tries.
  for (const auto& row : sc_exchanges) {
    std::string answer;
    WaitUntil(
        [&] { return (answer = Relayed(row.request, row.arguments, row.reply)) != "(false,)"; });
    EXPECT_EQ(answer, row.answer);
  }

  for (const std::string record : {"([byte 0x00, 0xff, 0x01],)", "(@ay [],)"}) {
    EXPECT_EQ(program_->Call("setCoreData", record), "()");
    EXPECT_EQ(peer_->Receive(), "/ setCoreData" + record);
  }
  EXPECT_EQ(program_->Call("uiClosed"), "()");
  EXPECT_EQ(peer_->Receive(), "/ uiClosed()");

  for (const std::string delegate : {"/first", "/second"}) {
    EXPECT_EQ(program_->Call("setDelegate", "(objectpath '" + delegate + "',)"), "()");
    EXPECT_EQ(peer_->Call("raiseUI", "(int64 -9000000000,)"), "()");
    EXPECT_EQ(program_->Receive(), delegate + " raiseUI(int64 -9000000000,)");
  }

  EXPECT_THAT(Log(), testing::MatchesRegex(
                         "service: Created a service connection: MAROVPDE[0-9]+\n"
                         "service: XPC: Incoming connection: process [0-9]+ of user [0-9]+\n"));
}

TEST_F(Relay, SizesDataByTheTextAndNotByItsDigits) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "@ay []"},         {"abc", "[byte 0xab]"},
      {"4x1", "[byte 0x41]"}, {"xyzw", "[byte 0x00, 0x00]"},
      {"4€1", "[byte 0x41]"}, {"😀4😀1", "[byte 0x41, 0x00, 0x00]"},
      {"12x3", "b'\\022'"}};
  for (const auto& [text, bytes] : cases)
    EXPECT_EQ(Relayed("getCoreData", "()", "('" + text + "',)"), '(' + bytes + ",)") << text;
}

TEST_F(Relay, AnswersTheDefaultForAnErrorOrAWrongType) {
  for (const auto& row : sc_exchanges)
    for (const auto* reply : {"error", "()", "(1.5,)"})
      EXPECT_EQ(Relayed(row.request, row.arguments, reply), row.defaultAnswer) << row.request;
}

TEST_F(Relay, AnswersTheDefaultOnceThePeerHasDied) {
  program_->Send("getUserName");
  peer_->Receive();
  peer_->HangUp();
  EXPECT_EQ(program_->Receive(), "('',)");
  for (const auto& row : sc_exchanges)
    EXPECT_EQ(program_->Call(row.request, row.arguments), row.defaultAnswer) << row.request;
  EXPECT_EQ(program_->Call("uiClosed"), "()");
}

TEST_F(Relay, GivesUpOnlyOnTheActivityQuestionAndDropsItsLateReply) {
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(program_->Call("isAppActive"), "(false,)");
  EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
  peer_->Receive();

  program_->Send("setKeyChainPassword", "(b'a', b'b', b'c')");
  peer_->Receive();
  peer_->Reply("(false,)");
  g_usleep(G_USEC_PER_SEC);
  peer_->Reply("(true,)");
  EXPECT_EQ(program_->Receive(), "(true,)");
}

TEST_F(Relay, KeepsAPeerThatReadsHoweverMuchItIsSent) {
  for (std::size_t i = 0; i < LargeRecordsToOverflow(); ++i) {
    program_->Send("setCoreData", LargeRecord());
    EXPECT_EQ(peer_->Receive(), "/ setCoreData" + LargeRecord());
    EXPECT_EQ(program_->Receive(), "()");
  }
  EXPECT_EQ(Relayed("getUserName", "()", "('ann',)"), "('ann',)");
}

TEST_F(Relay, ServesOneRequestAtATimeEvenAfterTheProgramHasDied) {
  program_->Send("getUserName");
  program_->Send("setCoreData", "([byte 0x01],)");
  EXPECT_EQ(program_->Call("unknown"), "error");
  program_->HangUp();

  EXPECT_EQ(peer_->Receive(), "/ getUserNameWithReply()");
  EXPECT_EQ(peer_->Call("raiseUI", "(int64 1,)"), "()");
  peer_->Reply("('ann',)");
  EXPECT_EQ(peer_->Receive(), "/ setCoreData([byte 0x01],)");
}

TEST_F(Relay, RejectsCallsThatDoNotFitTheInterface) {
  EXPECT_EQ(program_->Call("setCoreData", "('text',)"), "error");
  EXPECT_EQ(program_->Call("setDelegate"), "error");
  EXPECT_EQ(program_->Call("setUiPid", "(1,)"), "error");
  EXPECT_EQ(peer_->Call("raiseUI"), "error");
  EXPECT_EQ(Relayed("getUserName", "()", "('ann',)"), "('ann',)");
}

TEST_F(Relay, HangsUpOnAMalformedMessageWithoutQuotingIt) {
  using namespace std::string_literals;
  const auto sound =
      "l\1\0\1\0\0\0\0\7\0\0\0\x1F\0\0\0"
      "\1\1o\0\1\0\0\0/\0\0\0\0\0\0\0"
      "\3\1s\0\6\0\0\0secret\0\0"s;
  program_->SendRaw(sound);
  EXPECT_EQ(program_->Receive(), "error");

  constexpr std::size_t byteOrder = 0, serial = 8, pathType = 18, methodEnd = 46;
  const std::pair<std::size_t, char> damages[] = {
      {byteOrder, 'x'}, {serial, 0}, {pathType, 's'}, {methodEnd, 'x'}};
  for (const auto& [offset, byte] : damages) {
    auto message = sound;
    message[offset] = byte;
    const auto peer = ConnectPeer();
    const auto program = ConnectProgram(StartProgram(*peer));
    for (auto* end : {program.get(), peer.get()}) {
      end->SendRaw(message);
      ASSERT_TRUE(WaitUntil([&] { return end->IsClosed(); })) << offset;
    }
  }
  EXPECT_EQ(Relayed("getUserName", "()", "('ann',)"), "('ann',)");
  EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("secret")));
}

}  // namespace
