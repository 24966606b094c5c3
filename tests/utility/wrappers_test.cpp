#include <gmock/gmock.h>

#include <thread>

#include "tests/support/private_keyring.h"
#include "utility/mv_utilities.h"

namespace {

using platform::KeychainStatus_e;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ByteBuffer, KeepsNothingWhenAllocatedAnew) {
  MvByteBuffer<char> buffer(2);
  buffer[0] = 'x';
  const char* bytes = buffer.Allocate(3);
  EXPECT_EQ(std::string(bytes, buffer.GetByteCount()), std::string(3, '\0'));
}

TEST(CriticalSection, AdmitsItsHolderAgainAndNobodyElse) {
  static constinit MvCriticalSection s_section;
  constexpr int rounds = 100;
  int count = 0;
  const auto add = [&] {
    for (int round = 0; round < rounds; ++round) {
      const MvCriticalSectionLocker locker(s_section);
      const int before = count;
      { const MvCriticalSectionLocker again(s_section); }
      std::this_thread::sleep_for(std::chrono::microseconds(10));
      count = before + 1;
    }
  };
  { const std::jthread first(add), second(add); }
  EXPECT_EQ(count, 2 * rounds);
}

TEST(RegEx, GivesEveryGroupOrNothing) {
  MvRegEx expression;
  EXPECT_THAT(expression.Match("a"), IsEmpty());
  ASSERT_EQ(expression.Compile("(a+)(b)?", REG_EXTENDED | REG_ICASE), 0);
  EXPECT_THAT(expression.Match("xaAy"), ElementsAre("aA", "aA", ""));
  EXPECT_THAT(expression.Match("b"), IsEmpty());
  EXPECT_NE(expression.Compile("(a", REG_EXTENDED), 0);
  EXPECT_THAT(expression.Match("a"), IsEmpty());
}

TEST(UserName, IsThatOfTheConsoleOrElseOfTheProcess) {
  auto expected = RunProgram({"stat", {"-L", "-c", "%U", "/dev/console"}}).output;
  if (expected.empty() || expected == "root\n") expected = RunProgram({"id", {"-run"}}).output;
  EXPECT_EQ(MvGetUserName(), MvTrim(expected));
}

TEST(KeyChain, SharesItsItemsWithOtherClients) {
  const PrivateKeyring keyring;
  const MvMacKeyChain chain("press");
  keyring.Store("press", "ann", "sécret");
  keyring.Store("other", "bob", "not ours");

  std::string password;
  EXPECT_EQ(chain.GetPassword("ann", password), KeychainStatus_e::kSuccess);
  EXPECT_EQ(chain.GetPassword("bob", password), KeychainStatus_e::kItemNotFound);
  EXPECT_EQ(password, "sécret");

  EXPECT_TRUE(chain.SetPassword("ann", "changed"));
  EXPECT_TRUE(chain.SetPassword("bob", "added"));
  EXPECT_EQ(keyring.Lookup("press", "ann"), "changed");
  EXPECT_EQ(keyring.Lookup("press", "bob"), "added");
  EXPECT_EQ(keyring.Lookup("other", "bob"), "not ours");
}

TEST(KeyChain, RefusesDuplicatesBadNamesAndTheEmptyingOfAPassword) {
  const PrivateKeyring keyring;
  const MvMacKeyChain chain("press");
  std::string password = "stale";
  EXPECT_TRUE(chain.SetPassword("ann", ""));
  EXPECT_EQ(chain.GetPassword("ann", password), KeychainStatus_e::kSuccess);
  EXPECT_EQ(password, "");

  EXPECT_TRUE(chain.SetPassword("ann", "kept"));
  EXPECT_FALSE(chain.SetPassword("ann", ""));
  EXPECT_FALSE(chain.SetPassword("ann", nullptr));
  EXPECT_FALSE(chain.StorePasswordKeyChain("ann", "second"));
  EXPECT_EQ(keyring.Lookup("press", "ann"), "kept");

  EXPECT_FALSE(chain.SetPassword("", "x"));
  EXPECT_FALSE(chain.SetPassword("\xFF", "x"));
  EXPECT_FALSE(MvMacKeyChain(nullptr).SetPassword("ann", "x"));
}

TEST(KeyChain, FailsWhenTheKeyringIsLockedFrozenOrGone) {
  const MvMacKeyChain chain("press");
  std::string password;
  {
    PrivateKeyring keyring;
    keyring.Store("press", "ann", "secret");
    keyring.Lock();
    EXPECT_NE(chain.GetPassword("ann", password), KeychainStatus_e::kSuccess);
    EXPECT_FALSE(chain.SetPassword("ann", "changed"));
    keyring.Freeze();
    EXPECT_EQ(chain.GetPassword("ann", password), KeychainStatus_e::kAuthFailed);
  }
  const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  EXPECT_EQ(chain.GetPassword("ann", password), KeychainStatus_e::kAuthFailed);
  EXPECT_EQ(chain.GetPassword("", password), KeychainStatus_e::kItemNotFound);
  EXPECT_EQ(password, "");
}

}  // namespace
