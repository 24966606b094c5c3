#include "dialog/pipe_communication.h"

#include <gmock/gmock.h>
#include <poll.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <stdexcept>
#include <vector>

#include "platform/file_descriptor.h"

namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view sc_magic = "MAROVPDE4711";
constexpr auto sc_patience = 20s;

std::string Frame(PipeOperation_e type, std::string_view payload = {}) {
  return MakeFrame(sc_magic, type, payload);
}

class PipeChannel : public testing::Test, public PipeOperationHandler {
 protected:
  void handlePipeOperation(PipeOperation_e type, std::string_view payload) override {
    handled.push_back({type, std::string(payload)});
    if (onMessage) onMessage();
  }

  // What the program would read next.
  std::string Written(std::chrono::milliseconds wait = sc_patience) {
    pollfd watched{input.readEnd.Get(), POLLIN, 0};
    if (poll(&watched, 1, static_cast<int>(wait.count())) != 1) return {};
    std::string bytes(4096, '\0');
    bytes.resize(platform::ReadSome(watched.fd, bytes).value());
    return bytes;
  }

  auto AskInBackground(PipeOperation_e type) {
    return std::async(std::launch::async,
                      [this, type] { return channel.writeToPipeAndWaitForAnswer(type, "?"); });
  }

  platform::Pipe input = platform::OpenPipe().value();
  platform::Pipe exitWatch = platform::OpenPipe().value();
  PipeCommunication channel{sc_magic, *this, input.writeEnd.Get(), exitWatch.readEnd.Get()};
  std::vector<PipeMessage> handled;
  std::function<void()> onMessage;
};

TEST_F(PipeChannel, WritesMagicTypeLengthAndPayload) {
  EXPECT_TRUE(channel.writeToPipe(PipeOpIsAppActive, "\1"));
  EXPECT_EQ(Written(), "MAROVPDE4711\4\0\0\0\1\0\0\0\1"sv);
}

TEST_F(PipeChannel, FindsTheSameMessagesHoweverTheStreamIsDivided) {
  const auto negative = PipeOperation_e{-3};
  const std::string stream = Frame(PipeOpSetUiPid, "ab\0d"sv) + Frame(PipeOpIsAppActive) +
                             MakeFrame("MAROVPDE4712", PipeOpIsAppActive, {}) +
                             Frame(negative, Frame(PipeOpRaiseUi)) + Frame(PipeOpNone);
  for (std::size_t step = 1; step <= stream.size(); ++step) {
    handled.clear();
    for (std::size_t at = 0; at < stream.size(); at += step)
      channel.dataAvailable(std::string_view(stream).substr(at, step));
    EXPECT_THAT(
        handled,
        ElementsAre(PipeMessage{PipeOpSetUiPid, "ab\0d"s}, PipeMessage{PipeOpIsAppActive, ""},
                    PipeMessage{negative, Frame(PipeOpRaiseUi)}, PipeMessage{PipeOpNone, ""}))
        << step;
  }
}

TEST_F(PipeChannel, DoesNotLookForTheMagicAfterAStrayByte) {
  channel.dataAvailable("x" + Frame(PipeOpIsAppActive) + Frame(PipeOpIsAppActive));
  EXPECT_THAT(handled, IsEmpty());
}

TEST_F(PipeChannel, PassesOverAnOverlongPayloadAndStaysInStep) {
  channel.dataAvailable(Frame(PipeOpSetCoreData, std::string(1'000'000, 'x')) +
                        Frame(PipeOpIsAppActive));
  ASSERT_EQ(handled.size(), 2);
  EXPECT_EQ(handled[0].payload.size(), 65'536);
  EXPECT_EQ(handled[1].type, PipeOpIsAppActive);
}

TEST_F(PipeChannel, KeepsListeningWhenTheHandlerThrows) {
  onMessage = [] { throw std::runtime_error("no"); };
  channel.dataAvailable(Frame(PipeOpSetUiPid, "1234") + Frame(PipeOpIsAppActive));
  EXPECT_EQ(handled.size(), 2);
}

TEST_F(PipeChannel, AWaitingWriteClaimsOneAnswerWhileOtherRequestsAreServed) {
  auto answer = AskInBackground(PipeOpRaiseUi);
  EXPECT_EQ(Written(), Frame(PipeOpRaiseUi, "?"));

  onMessage = [&] { channel.writeToPipe(handled.back().type, "served"); };
  channel.dataAvailable(Frame(PipeOpIsAppActive));
  EXPECT_EQ(Written(), Frame(PipeOpIsAppActive, "served"));
  channel.dataAvailable(Frame(PipeOpRaiseUi, "first") + Frame(PipeOpRaiseUi, "second"));

  EXPECT_EQ(answer.wait_for(sc_patience), std::future_status::ready);
  channel.invalidate();
  EXPECT_EQ(answer.get(), "first");
  EXPECT_THAT(handled, ElementsAre(PipeMessage{PipeOpIsAppActive, ""},
                                   PipeMessage{PipeOpRaiseUi, "second"}));
}

TEST_F(PipeChannel, InvalidatingEndsWritesAndWaitsButNotReading) {
  auto answer = AskInBackground(PipeOpRaiseUi);
  EXPECT_EQ(Written(), Frame(PipeOpRaiseUi, "?"));
  channel.invalidate();
  EXPECT_EQ(answer.get(), std::nullopt);

  EXPECT_FALSE(channel.writeToPipe(PipeOpRaiseUi, "x"));
  EXPECT_EQ(channel.writeToPipeAndWaitForAnswer(PipeOpRaiseUi, "x"), std::nullopt);
  EXPECT_EQ(Written(0ms), "");
  channel.dataAvailable(Frame(PipeOpRaiseUi));
  EXPECT_EQ(handled.size(), 1);
}

TEST_F(PipeChannel, AWriteGivesUpOnAProgramThatHasEndedOrClosedItsInput) {
  ASSERT_TRUE(platform::WriteAll(exitWatch.writeEnd.Get(), "ended"));
  EXPECT_FALSE(channel.writeToPipe(PipeOpRaiseUi, std::string(2'000'000, 'x')));

  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  input.readEnd.Close();
  EXPECT_EQ(channel.writeToPipeAndWaitForAnswer(PipeOpRaiseUi, "x"), std::nullopt);
  std::signal(SIGPIPE, previous);
}

}  // namespace
