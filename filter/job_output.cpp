#include "filter/job_output.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/file_descriptor.h"

namespace {

constexpr std::size_t sc_pieceSize = 64 * 1024;

std::string ReadFailure() { return std::string("Cannot read the job: ") + std::strerror(errno); }
std::string WriteFailure() { return std::string("Cannot write the job: ") + std::strerror(errno); }

}  // namespace

std::optional<std::string> CopyJob(int input, int output, std::string_view header,
                                   DscStream& stream, std::string_view footer) {
  std::array<char, sc_pieceSize> buffer;
  std::optional<std::size_t> count = platform::ReadSome(input, buffer);
  if (!count) return ReadFailure();
  if (*count == 0) return std::nullopt;
  if (!platform::WriteAll(output, header)) return WriteFailure();

  while (*count != 0) {
    const std::string_view piece(buffer.data(), *count);
    const bool wasDone = stream.IsDone();
    if (!platform::WriteAll(output, wasDone ? piece : stream.Feed(piece))) return WriteFailure();
    if (!wasDone && stream.IsDone()) platform::SpliceWhilePossible(input, output);

    count = platform::ReadSome(input, buffer);
    if (!count) return ReadFailure();
  }

  if (!platform::WriteAll(output, stream.Finish()) || !platform::WriteAll(output, footer))
    return WriteFailure();
  return std::nullopt;
}
