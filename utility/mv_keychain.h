// The passwords of one keychain service, by account. Using them links libsecret.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/keychain.h"

// A settings program's keychain request and its answer. The texts are zero-terminated UTF-8, and
// the status is in the host's byte order.
struct KeyChainPasswordInfo {
  using Text = std::array<char, 512>;

  Text account{};
  Text password{};
  Text service{};
  std::int32_t status = 0;
};
static_assert(sizeof(KeyChainPasswordInfo) == 1540);

class MvMacKeyChain {
 public:
  // With a null or empty service, as with an empty account, the keychain is never asked: nothing is
  // found and nothing stored.
  explicit MvMacKeyChain(const char* service) : service_(service ? service : "") {}

  // Fills `password` and `item` only on success.
  platform::KeychainStatus_e GetPassword(const std::string& account, std::string& password,
                                         platform::KeychainItem* item = nullptr) const;

  // Adds the item or changes it.
  bool SetPassword(const std::string& account, const std::string& password) const;
  bool SetPassword(const char* account, const char* password) const;

  // Refuses an account that has an item already.
  bool StorePasswordKeyChain(const std::string& account, const std::string& password) const;

  // Refuses an empty password.
  static bool ChangePasswordKeyChain(const platform::KeychainItem* item,
                                     const std::string& password);

 private:
  std::string service_;
};
