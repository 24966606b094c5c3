#include "platform/file_descriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

void FileDescriptor::Close() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

FileDescriptor OpenForReading(const char* path) {
  return FileDescriptor(RetryOnInterrupt([&] { return open(path, O_RDONLY | O_CLOEXEC); }));
}

std::optional<Pipe> OpenPipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  return Pipe{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

std::optional<std::size_t> ReadSome(int descriptor, std::span<char> buffer) {
  const auto count =
      RetryOnInterrupt([&] { return read(descriptor, buffer.data(), buffer.size()); });
  if (count < 0) return std::nullopt;
  return static_cast<std::size_t>(count);
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto count =
        RetryOnInterrupt([&] { return write(descriptor, bytes.data(), bytes.size()); });
    if (count < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

void SpliceWhilePossible(int input, int output) {
  constexpr std::size_t step = 1 << 20;
  while (RetryOnInterrupt([&] { return splice(input, nullptr, output, nullptr, step, 0); }) > 0) {
  }
}

}  // namespace platform
