// The output of the settings program, up to the answers to its keychain requests. The record that
// it sends has a fuzzer of its own.

#include <vector>

#include "dialog/keychain_requests.h"
#include "dialog/pipe_communication.h"
#include "fuzz/fuzzer.h"

// The linker takes these in place of the library's, so no input reaches the user's keyring.
namespace platform {

KeychainStatus_e FindPassword(const KeychainItem& item, std::string& password) {
  if (item.account == "unknown") return KeychainStatus_e::kItemNotFound;
  password = item.service + item.account;  // It can be longer than an answer has room for.
  return KeychainStatus_e::kSuccess;
}
bool AddPassword(const KeychainItem&, const std::string&) { return true; }
bool ChangePassword(const KeychainItem&, const std::string&) { return true; }

}  // namespace platform

namespace {

constexpr std::string_view sc_magic = "PIPE";
constexpr int sc_noPipe = -1;

struct Collector final : PipeOperationHandler {
  void handlePipeOperation(PipeOperation_e type, std::string_view payload) override {
    messages.push_back({type, std::string(payload)});
  }

  std::vector<PipeMessage> messages;
};

std::vector<PipeMessage> Receive(std::string_view stream, std::size_t pieceSize) {
  Collector collector;
  PipeCommunication channel(sc_magic, collector, sc_noPipe);
  ForEachPiece(stream, pieceSize, [&](std::string_view piece) { channel.dataAvailable(piece); });
  return collector.messages;
}

}  // namespace

void Fuzz(std::string_view stream) {
  const std::vector<PipeMessage> messages = Receive(stream, stream.size());
  for (const std::size_t pieceSize : {1, 7, 300})
    Require(Receive(stream, pieceSize) == messages, "the cut of the stream does not matter");

  for (const auto& [type, payload] : messages) {
    if (payload.size() < gc_maxKeptPayload)
      Require(stream.find(MakeFrame(sc_magic, type, payload)) != stream.npos,
              "a message is one that was sent");
    if (type == PipeOpGetKeyChainPassword)
      Require(AnswerGetPassword(payload).password.back() == '\0', "a password is terminated");
    if (type == PipeOpSetKeyChainPassword) AnswerSetPassword(payload);
  }
}
