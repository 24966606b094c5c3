#include "platform/keychain.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/glib_pointer.h"

namespace platform {
namespace {

constexpr std::chrono::seconds sc_answerLimit{5};
constexpr std::chrono::seconds sc_unlockLimit{60};

using Secret = GLibPointer<SecretValue, secret_value_unref>;

// Cancels the calls that it is given to, unless it is destroyed first.
class Deadline {
 public:
  explicit Deadline(std::chrono::seconds limit)
      : timer_([this, limit](std::stop_token stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any().wait_for(lock, stop, limit, [] { return false; });
          if (!stop.stop_requested()) g_cancellable_cancel(Get());
        }) {}

  GCancellable* Get() const { return cancellable_.get(); }

 private:
  GLibPointer<GCancellable> cancellable_{g_cancellable_new()};
  std::jthread timer_;
};

// Before its first socket GIO has the whole process ignore SIGPIPE, which its own writes do not
// raise. The print dialog's application would pass that on to every program that it starts.
void PrepareSocketsAndKeepSigPipe() {
  struct sigaction before {};
  sigaction(SIGPIPE, nullptr, &before);
  g_type_class_unref(g_type_class_ref(G_TYPE_SOCKET));
  sigaction(SIGPIPE, &before, nullptr);
}

// Opened anew for each request, so that a keyring that has been restarted is found again.
GLibPointer<SecretService> OpenService() {
  PrepareSocketsAndKeepSigPipe();
  const Deadline deadline(sc_answerLimit);
  return GLibPointer<SecretService>(secret_service_open_sync(
      SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, deadline.Get(), nullptr));
}

bool IsUtf8(const std::string& text) { return g_utf8_validate(text.data(), text.size(), nullptr); }

Secret MakeSecret(const std::string& password) {
  return Secret(secret_value_new(password.data(), password.size(), "text/plain"));
}

// The search for one item, and what can be done with its outcome.
class Lookup {
 public:
  explicit Lookup(const KeychainItem& item) : label_(item.service) {
    // The keyring's protocol carries no other names.
    if (!IsUtf8(item.service) || !IsUtf8(item.account)) return;
    service_ = OpenService();
    if (!service_) return;
    attributes_.reset(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(attributes_.get(), g_strdup("service"), g_strdup(item.service.c_str()));
    g_hash_table_insert(attributes_.get(), g_strdup("account"), g_strdup(item.account.c_str()));

    GError* error = nullptr;
    GList* found = secret_service_search_sync(service_.get(), nullptr, attributes_.get(),
                                              SECRET_SEARCH_UNLOCK, deadline_.Get(), &error);
    if (found) found_ = Retain(SECRET_ITEM(found->data));
    absent_ = !found && !error;
    g_list_free_full(found, g_object_unref);
    g_clear_error(&error);
  }

  KeychainStatus_e Read(std::string& password) const {
    if (absent_) return KeychainStatus_e::kItemNotFound;
    if (!found_ || !secret_item_load_secret_sync(found_.get(), deadline_.Get(), nullptr))
      return KeychainStatus_e::kAuthFailed;
    const Secret secret(secret_item_get_secret(found_.get()));
    gsize length = 0;
    const char* bytes = secret_value_get(secret.get(), &length);
    password.assign(bytes, length);
    return KeychainStatus_e::kSuccess;
  }

  bool Add(const std::string& password) const {
    return absent_ && secret_service_store_sync(
                          service_.get(), nullptr, attributes_.get(), SECRET_COLLECTION_DEFAULT,
                          label_.c_str(), MakeSecret(password).get(), deadline_.Get(), nullptr);
  }

  bool Change(const std::string& password) const {
    return found_ && secret_item_set_secret_sync(found_.get(), MakeSecret(password).get(),
                                                 deadline_.Get(), nullptr);
  }

 private:
  std::string label_;
  Deadline deadline_{sc_unlockLimit};
  GLibPointer<SecretService> service_;
  GLibPointer<GHashTable, g_hash_table_unref> attributes_;
  GLibPointer<SecretItem> found_;
  bool absent_ = false;  // the keyring answered that it has no such item
};

}  // namespace

KeychainStatus_e FindPassword(const KeychainItem& item, std::string& password) {
  return Lookup(item).Read(password);
}

bool AddPassword(const KeychainItem& item, const std::string& password) {
  return Lookup(item).Add(password);
}

bool ChangePassword(const KeychainItem& item, const std::string& password) {
  return Lookup(item).Change(password);
}

}  // namespace platform
