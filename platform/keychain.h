// Passwords in the user's keyring, kept by the Secret Service.
//
// No call waits for ever: the keyring has a few seconds to show that it is alive, and then a minute
// in which it may ask the user to unlock it.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The numbers are those that the settings programs understand.
enum class KeychainStatus_e : std::int32_t {
  kSuccess = 0,
  kAuthFailed = -25293,  // the keyring is missing, silent or stays locked
  kItemNotFound = -25300,
};

struct KeychainItem {
  std::string service;
  std::string account;
};

// Changes `password` only on success.
KeychainStatus_e FindPassword(const KeychainItem& item, std::string& password);

// Adds to the default keyring. Refuses an item that exists.
bool AddPassword(const KeychainItem& item, const std::string& password);

// Refuses an item that does not exist.
bool ChangePassword(const KeychainItem& item, const std::string& password);

}  // namespace platform
