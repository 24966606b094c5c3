// An owned file descriptor, and reads and writes that outlast signals.
#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace platform {

// Repeats a system call for as long as a signal interrupts it.
template <class Call>
auto RetryOnInterrupt(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileDescriptor& operator=(FileDescriptor other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FileDescriptor() { Close(); }

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  // Closing it is now up to the caller.
  int Release() { return std::exchange(descriptor_, -1); }
  void Close();

 private:
  int descriptor_ = -1;
};

// Holds no descriptor when the file cannot be opened (see errno).
FileDescriptor OpenForReading(const char* path);

struct Pipe {
  FileDescriptor readEnd;
  FileDescriptor writeEnd;
};

// Neither end is inherited by a started program unless it is handed over.
std::optional<Pipe> OpenPipe();

// One read: the number of bytes, 0 at the end of the input, nothing on failure (see errno).
std::optional<std::size_t> ReadSome(int descriptor, std::span<char> buffer);

// Writes every byte, or returns false (see errno).
bool WriteAll(int descriptor, std::string_view bytes);

// Moves the input to the output inside the kernel, which needs one of them to be a pipe. It stops
// at the end or at the first obstacle; the reads and writes that follow tell which.
void SpliceWhilePossible(int input, int output);

}  // namespace platform
