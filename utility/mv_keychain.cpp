#include "utility/mv_keychain.h"

using platform::KeychainItem;
using platform::KeychainStatus_e;

KeychainStatus_e MvMacKeyChain::GetPassword(const std::string& account, std::string& password,
                                            KeychainItem* item) const {
  if (service_.empty() || account.empty()) return KeychainStatus_e::kItemNotFound;
  const KeychainItem wanted{service_, account};
  const auto status = platform::FindPassword(wanted, password);
  if (item && status == KeychainStatus_e::kSuccess) *item = wanted;
  return status;
}

bool MvMacKeyChain::SetPassword(const std::string& account, const std::string& password) const {
  std::string current;
  KeychainItem item;
  if (GetPassword(account, current, &item) != KeychainStatus_e::kSuccess)
    return StorePasswordKeyChain(account, password);
  return ChangePasswordKeyChain(&item, password);
}

bool MvMacKeyChain::SetPassword(const char* account, const char* password) const {
  return account && password && SetPassword(std::string(account), std::string(password));
}

bool MvMacKeyChain::StorePasswordKeyChain(const std::string& account,
                                          const std::string& password) const {
  return !service_.empty() && !account.empty() &&
         platform::AddPassword({service_, account}, password);
}

bool MvMacKeyChain::ChangePasswordKeyChain(const KeychainItem* item, const std::string& password) {
  return item && !password.empty() && platform::ChangePassword(*item, password);
}
