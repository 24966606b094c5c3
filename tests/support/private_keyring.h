// An empty, unlocked keyring of a test's own, which is what this process finds while it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/programs.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

class PrivateKeyring {
 public:
  PrivateKeyring();
  ~PrivateKeyring();

  // The environment in which another program finds this keyring.
  std::vector<std::string> Environment() const;

  // These go through secret-tool, a client that is not ours. A missing item reads as empty.
  void Store(const std::string& service, const std::string& account,
             std::string_view password) const;
  std::string Lookup(const std::string& service, const std::string& account) const;

  void Lock() const;
  // The keyring stays on the bus but no longer answers.
  void Freeze();

 private:
  platform::Command DaemonCommand(const platform::FileDescriptor& password) const;

  TemporaryFolder home_;
  ScopedVariable busVariable_;
  BackgroundProgram daemon_;
};
