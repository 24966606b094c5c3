// The built job filter, run as the scheduler runs it.

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "core/localization/localization.h"
#include "filter/comments/settings_comments.h"
#include "filter/pjl/password_cipher.h"
#include "filter/pjl/pjl_header.h"
#include "tests/support/core/printed_job.h"
#include "tests/support/programs.h"
#include "tests/support/temporary_folder.h"
#include "utility/mv_text.h"

namespace {

using namespace std::string_literals;
using testing::ContainsRegex, testing::HasSubstr, testing::MatchesRegex, testing::Not;

const std::string sc_ppdVariable = "PPD=" EXAMPLES "/printer.ppd";

ProgramResult RunFilter(std::vector<std::string> arguments, std::string_view input = {}) {
  return RunProgram({JOB_FILTER, std::move(arguments), {sc_ppdVariable, "PRINTER=hall"}}, input);
}

// In the script, `filter` stands for the program with all its arguments but the file.
ProgramResult RunScript(const std::string& script, std::string_view input) {
  return RunProgram(
      {"bash",
       {"-o", "pipefail", "-c", "filter() { \"$0\" 1 user title 1 pin=secret \"$@\"; }; " + script,
        JOB_FILTER},
       {sc_ppdVariable}},
      input);
}

void ExpectFailure(const ProgramResult& result, const std::string& reason) {
  EXPECT_EQ(result.status, 2) << reason;
  EXPECT_THAT(result.errors, MatchesRegex("ERROR: " + reason + "[^\n]*\n"));
  EXPECT_THAT(result.errors, Not(HasSubstr("secret")));
}

// Long enough for several reads and more than a pipe holds.
std::string BinaryPages() {
  std::string pages(3'000'000, 0);
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i] = static_cast<char>(i % 251);
  return pages;
}

TEST(JobFilter, WritesTheSameWholeJobBetweenFilesAndPipes) {
  const std::string setup = "%%EndComments\n%%BeginSetup\n", rest = "%%EndSetup\n" + BinaryPages();
  const std::string job = "%!PS\n" + setup + rest;
  const TemporaryFolder folder;
  const std::string file = folder.Write("job", job);

  for (const std::string& script :
       {"filter"s, "cat | filter"s, "filter " + file + " <&- | cat", "cat | filter | cat"s}) {
    const ProgramResult result = RunScript(script, job);
    EXPECT_EQ(result.status, 0) << script;
    EXPECT_EQ(result.errors, "");
    const PdCoreData record = RecordIn(result.output);
    EXPECT_TRUE(
        result.output ==
        PdConvertToPjlHeader(record) + "%!PS\n" + PdGetJobSettingsComments(record) + '\n' + setup +
            "%%BeginFeature: *ZRDuplex True\n<</Duplex true>> setpagedevice\n%%EndFeature\n" +
            rest + "\x1b%-12345X")
        << script;
  }
}

// The printer description's default duplex leaves a feature pending, which belongs to the set-up.
TEST(JobFilter, EndsASetUpSectionWithoutItsEndAtTheFirstPage) {
  for (const std::string end : {"\n", "\r\n"}) {
    const std::string endSetup = "%%EndSetup" + end, page = "%%Page: 1 1" + end;
    const auto job = [&](const std::string& setupEnd) {
      return "%!PS-Adobe-3.0" + end + "%%Pages: 1" + end + "%%EndComments" + end + "%%BeginSetup" +
             end + "setup" + end + setupEnd + page + "%%BeginFeature: *ZRDuplex False" + end +
             "page-level" + end + "%%EndFeature" + end + "showpage" + end + "%%Trailer" + end +
             "%%EOF" + end;
    };
    std::string expected = RunScript("filter", job(endSetup)).output;
    const std::size_t at = expected.find(endSetup + page + "%%BeginFeature: *ZRDuplex False");
    ASSERT_NE(at, expected.npos);
    EXPECT_TRUE(RunScript("filter", job("")).output == expected.erase(at, endSetup.size()));
  }
}

TEST(JobFilter, WrapsInputThatIsNoPostScriptAndWritesNothingForNone) {
  const std::string input = BinaryPages() + "\n%%";
  const ProgramResult result = RunScript("filter", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(
      result.output.ends_with("@PJL ENTER LANGUAGE=POSTSCRIPT\r\n" + input + "\x1b%-12345X"));

  const ProgramResult empty = RunScript("filter", "");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.output + empty.errors, "");
}

TEST(JobFilter, TellsItsVersionWhenGivenNoArguments) {
  const ProgramResult result = RunFilter({});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.output, "R4.0.426\n");
}

TEST(JobFilter, SaysInOneLineWhyItFailed) {
  ExpectFailure(RunFilter({"1", "user", "title", "1"}), "Usage");
  ExpectFailure(RunScript("filter one two", "%!"), "Usage");
  ExpectFailure(RunFilter({"1", "user", "title", "1", " "}, "%!"), "The job has no options");
  ExpectFailure(RunScript("filter '/no\nfile'", "%!"), "Cannot open");
  ExpectFailure(RunScript("filter /", "%!"), "Cannot read");
  ExpectFailure(RunScript("filter >/dev/full", "%!"), "Cannot write");

  // The output fails only in the middle of the pages.
  const std::string job = "%%EndComments\n%%EndSetup\n" + BinaryPages();
  ExpectFailure(RunScript("filter | head -c 1000000", job), "Cannot write");
  ExpectFailure(RunScript("ulimit -f 1000; filter", job), "Cannot write");
}

TEST(JobFilter, NeedsNoLibraryButCupsAndTheRuntimes) {
  const ProgramResult result = RunProgram({"readelf", {"--dynamic", JOB_FILTER}});
  ASSERT_THAT(result.output, HasSubstr("[libcups.so"));
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("(NEEDED)") == line.npos) continue;
    EXPECT_THAT(line, ContainsRegex(R"(\[(lib(cups|c|m|stdc\+\+|gcc_s|asan|ubsan)\.so|ld-linux))"));
  }
}

TEST(JobFilter, HoldsNeitherTheTableOfTextsNorTheKeyMaterialInItsOrder) {
  const std::string program = ReadFile(JOB_FILTER);
  const auto holds = [&](const auto& elements) {
    const std::string_view bytes(reinterpret_cast<const char*>(elements.data()),
                                 elements.size() * sizeof elements[0]);
    return program.find(bytes) != program.npos;
  };
  ASSERT_TRUE(holds("MAROV-JobSettings"s));

  // A short text could be an option's name as well.
  int searched = 0;
  for (unsigned long id = 0; id < 2000; id += 20) {
    for (const PdLanguage_e language : {PdLanguage_e::kUSEnglish, PdLanguage_e::kGerman}) {
      const std::wstring text(LocalizeFeature(language, id));
      if (text.size() < 12 || text.find(' ') == text.npos) continue;
      const std::string utf8 = MvUtf8Converter::EncodeToUtf8(text);
      EXPECT_FALSE(holds(text) || holds(utf8)) << utf8;
      ++searched;
    }
  }
  EXPECT_GT(searched, 10);

  std::array<std::uint8_t, gc_cipherSecretSize> secret;
  BuildCipherSecret(secret);
  EXPECT_FALSE(holds(std::span(secret).first<8>()) || holds(std::span(secret).last<8>()));
  EXPECT_FALSE(holds(std::string_view(PRINTER_KEY_MATERIAL)));
}

}  // namespace
