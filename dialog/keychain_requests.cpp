#include "dialog/keychain_requests.h"

#include <algorithm>
#include <string>

#include "dialog/pipe_frames.h"
#include "utility/mv_text.h"

namespace {

constexpr std::int32_t sc_stored = 0;
constexpr std::int32_t sc_notStored = 1;

KeyChainPasswordInfo ReadRequest(std::string_view request) {
  std::string bytes(request);
  bytes.resize(sizeof(KeyChainPasswordInfo));
  return FromPayload<KeyChainPasswordInfo>(bytes).value();
}

bool IsTerminated(const KeyChainPasswordInfo::Text& text) {
  return std::ranges::find(text, '\0') != text.end();
}

bool IsWellFormed(const KeyChainPasswordInfo& info) {
  return IsTerminated(info.account) && IsTerminated(info.password) && IsTerminated(info.service);
}

}  // namespace

KeyChainPasswordInfo AnswerGetPassword(std::string_view request) {
  KeyChainPasswordInfo info = ReadRequest(request);
  std::string password;
  auto status = platform::KeychainStatus_e::kItemNotFound;
  if (IsWellFormed(info))
    status = MvMacKeyChain(info.service.data()).GetPassword(info.account.data(), password);
  info.status = static_cast<std::int32_t>(status);
  MvUtf8Copy(info.password, password);
  return info;
}

KeyChainPasswordInfo AnswerSetPassword(std::string_view request) {
  KeyChainPasswordInfo info = ReadRequest(request);
  const bool stored =
      IsWellFormed(info) &&
      MvMacKeyChain(info.service.data()).SetPassword(info.account.data(), info.password.data());
  info.status = stored ? sc_stored : sc_notStored;
  return info;
}
