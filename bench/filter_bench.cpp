// Times the job filter against `cat` and against the scheduler's own PostScript filter. Each
// program reads a file and writes to a pipe, and they take turns, so a busy machine slows them
// alike.

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/defaults/defaults.h"
#include "core/record/record_pieces.h"
#include "platform/process.h"

namespace {

using platform::Command, platform::FileDescriptor;

constexpr std::size_t sc_largeJobSize = 256 << 20;
constexpr int sc_largeJobRuns = 9;
constexpr int sc_smallJobRuns = 201;

constexpr std::string_view sc_jobStart =
    "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%BeginSetup\n%%EndSetup\n%%Page: 1 1\n";
constexpr std::string_view sc_drawing = "72 72 moveto 523 770 lineto 0.5 setlinewidth stroke\n";

void Require(bool succeeded, const std::string& step) {
  if (succeeded) return;
  std::fprintf(stderr, "Could not %s\n", step.c_str());
  std::exit(EXIT_FAILURE);
}

// A file in memory: the start, then about `size` bytes of the body over and over.
FileDescriptor MakeJob(std::string_view start, std::string_view body, std::size_t size) {
  FileDescriptor file(memfd_create("job", MFD_CLOEXEC));
  std::string block;
  while (block.size() < std::min<std::size_t>(size, 1 << 16)) block += body;
  bool written = platform::WriteAll(file.Get(), start);
  for (std::size_t done = 0; written && done < size; done += block.size())
    written = platform::WriteAll(file.Get(), block);
  Require(written && platform::WriteAll(file.Get(), "\nshowpage\n%%EOF\n"), "make a job");
  return file;
}

// With the options of a job that comes from the print dialog.
Command FilterCommand(const std::string& path) {
  std::string options = "media=A4";
  std::size_t number = 0;
  for (const std::string& piece : PdSplitRecord(PdGetCoreDefaults()))
    options += ' ' + PdRecordPieceKey(++number) + '=' + piece;
  return {path,
          {"1", "user", "title", "1", options},
          {"PRINTER=bench", "PPD=" EXAMPLES "/printer.ppd"}};
}

double MillisecondsToRun(Command command, const FileDescriptor& job) {
  platform::Pipe pipe = platform::OpenPipe().value();
  lseek(job.Get(), 0, SEEK_SET);
  command.input = job.Get();
  command.output = pipe.writeEnd.Get();

  const auto start = std::chrono::steady_clock::now();
  std::optional<platform::Process> process = platform::Process::Start(command);
  pipe.writeEnd.Close();
  std::array<char, 1 << 16> buffer;
  while (platform::ReadSome(pipe.readEnd.Get(), buffer).value_or(0) > 0) {
  }
  Require(process && process->Wait() == 0, "run " + command.path);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Compare(const char* title, const FileDescriptor& job, int runs, const Command& filter,
             const Command& other) {
  std::vector<double> filterTimes, otherTimes;
  for (int run = 0; run < runs; ++run) {
    filterTimes.push_back(MillisecondsToRun(filter, job));
    otherTimes.push_back(MillisecondsToRun(other, job));
  }
  const double ours = Median(filterTimes), theirs = Median(otherTimes);
  std::printf("%-36s %6.1f ms, %.2f times %s (%.1f ms)\n", title, ours, ours / theirs,
              other.path.substr(other.path.rfind('/') + 1).c_str(), theirs);
}

// Of all the programs that have run so far.
double PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

}  // namespace

int main() {
  const Command filter = FilterCommand(JOB_FILTER), pstops = FilterCommand(PSTOPS),
                cat = {"/bin/cat"};
  std::puts("The job filter's median time (targets: at most 1.25 times cat's, under pstops')");
  Compare("256 MiB", MakeJob(sc_jobStart, sc_drawing, sc_largeJobSize), sc_largeJobRuns, filter,
          cat);
  Compare("256 MiB, searched to the end", MakeJob("%!\n", sc_drawing, sc_largeJobSize),
          sc_largeJobRuns, filter, cat);

  // What takes most memory: one endless line, inside a block that the filter holds back.
  MillisecondsToRun(
      filter, MakeJob("%%BeginSetup\n%%BeginFeature: *ZRDuplex False\n", "x", sc_largeJobSize));
  const double peak = PeakMegabytes();

  Compare("One page", MakeJob(sc_jobStart, sc_drawing, 1000), sc_smallJobRuns, filter, pstops);
  std::printf("The job filter's peak memory (target: at most 12 MB): %.1f MB\n", peak);
}
