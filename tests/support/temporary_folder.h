// A folder of a test's own, removed with all that it holds.
#pragma once

#include <string>
#include <string_view>

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view name) const { return path_ + '/' + std::string(name); }

  // Makes the folders that `name` passes through, and gives the file's path.
  std::string Write(std::string_view name, std::string_view content) const;

  // Empty when there is no such file.
  std::string Read(std::string_view name) const;

 private:
  // Not under TMPDIR: the path of a socket in here must stay short.
  std::string path_ = "/tmp/driver-test-XXXXXX";
};
