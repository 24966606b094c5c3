// The filter and the example PPD under a private CUPS scheduler.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/defaults/defaults.h"
#include "filter/pjl/pjl_header.h"
#include "tests/support/core/printed_job.h"
#include "tests/support/programs.h"
#include "tests/support/temporary_folder.h"

namespace {

using testing::HasSubstr, testing::StartsWith;

// A scheduler whose one queue, "hall", prints into a file.
class PrivateScheduler {
 public:
  PrivateScheduler() : scheduler_(Configure()) {}

  ProgramResult Run(const std::string& client, std::vector<std::string> arguments) const {
    return RunProgram({client,
                       std::move(arguments),
                       {"CUPS_SERVER=" + folder_.Path("socket"), "HOME=" + folder_.Path()}});
  }

  bool AddQueue() const {
    // A scheduler started by root runs only a filter that root alone can change.
    const std::string filter = folder_.Write("job-filter", ReadFile(JOB_FILTER));
    chmod(filter.c_str(), 0755);
    std::string ppd = ReadFile(EXAMPLES "/printer.ppd");
    ppd.insert(ppd.find("job-filter\""), folder_.Path(""));

    return WaitUntil([&] { return Run("lpstat", {"-r"}).output == "scheduler is running\n"; }) &&
           Run("/usr/sbin/lpadmin", {"-p", "hall", "-E", "-v", "file://" + folder_.Path("printed"),
                                     "-P", folder_.Write("hall.ppd", ppd)})
                   .status == 0;
  }

  // A job that fails stays listed.
  bool WaitForJobs() const {
    return WaitUntil([&] { return Run("lpstat", {"-o"}).output.empty(); });
  }

  std::string Printed() const { return folder_.Read("printed"); }
  std::string Log() const { return folder_.Read("log"); }

 private:
  platform::Command Configure() const {
    chmod(folder_.Path().c_str(), 0755);
    std::string files = "AccessLog /dev/null\nPageLog /dev/null\nFileDevice Yes\n";
    for (const auto& [directive, name] : {std::pair{"ServerRoot ", "etc"},
                                          {"RequestRoot ", "spool"},
                                          {"TempDir ", "spool/tmp"},
                                          {"StateDir ", "."},
                                          {"CacheDir ", "cache"},
                                          {"ErrorLog ", "log"},
                                          {"Printcap ", "printcap"}})
      files += directive + folder_.Path(name) + '\n';
    folder_.Write("spool/tmp/.keep", "");
    const std::string server =
        "Listen " + folder_.Path("socket") +
        "\nBrowsing No\n<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
    return {"/usr/sbin/cupsd",
            {"-f", "-c", folder_.Write("etc/cupsd.conf", server), "-s",
             folder_.Write("etc/cups-files.conf", files)}};
  }

  TemporaryFolder folder_;
  BackgroundProgram scheduler_;
};

std::string RenderPages(const std::string& job) {
  const ProgramResult result = RunProgram(
      {"gs",
       {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=ppmraw", "-r20", "-sOutputFile=-", "-"}},
      job);
  EXPECT_EQ(result.status, 0) << result.errors;
  return result.output;
}

TEST(Scheduler, AcceptsTheExamplePpd) {
  const ProgramResult result =
      RunProgram({"cupstestppd", {"-I", "filters", EXAMPLES "/printer.ppd"}});
  EXPECT_EQ(result.status, 0) << result.output;
}

TEST(Scheduler, PrintsThePagesWithTheSettingsOfTheDialogAndTheApplication) {
  const PrivateScheduler scheduler;
  ASSERT_TRUE(scheduler.AddQueue()) << scheduler.Log();

  PdCoreData stored = PdGetCoreDefaults();
  stored.Member<DtPageSize>().Set(PdPageSize_e::kA3);
  stored.Member<DtPIComment>().Set("For the hall");
  std::vector<std::string> arguments = {"-d", "hall", "-o", "media=A4", "-o", "PMCopies=3"};
  for (const std::string& option : RecordOptions(stored))
    arguments.insert(arguments.end(), {"-o", option});
  arguments.push_back(EXAMPLES "/job.ps");
  ASSERT_EQ(scheduler.Run("lp", arguments).status, 0);
  ASSERT_TRUE(scheduler.WaitForJobs()) << scheduler.Log();

  const std::string printed = scheduler.Printed();
  const PdCoreData record = RecordIn(printed);
  EXPECT_EQ(record.Member<DtPIComment>().View(), "For the hall");
  EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_e::kA4);
  EXPECT_EQ(record.Member<DtNumCopies>().Val(), 3);

  const std::string header = printed.substr(0, printed.find("%!PS"));
  EXPECT_EQ(header, PdConvertToPjlHeader(record));
  EXPECT_THAT(header, HasSubstr("@PJL SET DUPLEX=ON\r\n"));

  // The scheduler's own filter wrote the PPD's default, which the queue's default then replaced.
  EXPECT_NE(printed.find("<</Duplex true>>"), printed.npos);
  EXPECT_EQ(printed.find("<</Duplex false>>"), printed.npos);

  const std::string pages = RenderPages(ReadFile(EXAMPLES "/job.ps"));
  EXPECT_THAT(pages, StartsWith("P6"));
  EXPECT_TRUE(RenderPages(printed) == pages);
}

}  // namespace
