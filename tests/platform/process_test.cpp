#include "platform/process.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/programs.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(Process, GivesExactlyItsArgumentsEnvironmentAndStreams) {
  EXPECT_EQ(RunProgram({"env", {}, {"A=b c"}}).output, "A=b c\n");
  const auto result = RunProgram({"sh", {"-c", "cat; echo \"$0\" >&2; exit 3", "$(x) *"}}, "in");
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.output, "in");
  EXPECT_EQ(result.errors, "$(x) *\n");
}

TEST(Process, PassesOnNoStrayDescriptorOrSignalSetting) {
  const FileDescriptor stray(fcntl(OpenForReading("/dev/null").Get(), F_DUPFD, 10));
  ASSERT_TRUE(stray);
  EXPECT_EQ(RunProgram({"test", {"-e", "/proc/self/fd/" + std::to_string(stray.Get())}}).status, 1);

  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  sigset_t blocked, mask;
  sigfillset(&blocked);
  pthread_sigmask(SIG_SETMASK, &blocked, &mask);
  auto process = Process::Start({"/bin/sleep", {"60"}});
  pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  std::signal(SIGPIPE, previous);

  ASSERT_TRUE(process);
  EXPECT_EQ(process->Wait(10ms), std::nullopt);
  process->Signal(SIGPIPE);
  EXPECT_EQ(process->Wait(gc_patience), Process::sc_noExitStatus);
  EXPECT_NE(kill(process->Id(), 0), 0) << "not reaped";
}

// A caller that was started without an input has some file of its own in that place.
TEST(Process, DoesNotTakeAPrivateDescriptorForAnInheritedStream) {
  fcntl(STDIN_FILENO, F_SETFD, FD_CLOEXEC);
  BackgroundProgram test({"test", {"-e", "/proc/self/fd/0"}, {}, gc_inheritedStream});
  fcntl(STDIN_FILENO, F_SETFD, 0);
  EXPECT_EQ(test->Wait(gc_patience), 1);
}

TEST(Process, EndsEvenWhereTheHostReapsEveryChild) {
  const auto previous = std::signal(SIGCHLD, SIG_IGN);
  auto process = Process::Start({"/bin/true"});
  EXPECT_TRUE(process && process->Wait(gc_patience));
  std::signal(SIGCHLD, previous);
}

TEST(Process, SaysWhyAProgramCannotStart) {
  const TemporaryFolder folder;
  EXPECT_FALSE(Process::Start({folder.Path("missing")}));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(StartWithoutWaiting({folder.Write("text", "")}));
  EXPECT_EQ(errno, EACCES);
}

TEST(Process, KnowsTheFolderOfTheRunningProgram) {
  EXPECT_THAT(ProgramFolder(), testing::StartsWith("/"));
  EXPECT_EQ(access((ProgramFolder() + "/platform_tests").c_str(), X_OK), 0);
}

}  // namespace
}  // namespace platform
