#include "platform/file_descriptor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

namespace platform {
namespace {

TEST(FileDescriptor, CarriesMoreThanAPipeHoldsAndEndsWithItsLastOwner) {
  auto pipe = OpenPipe();
  ASSERT_TRUE(pipe);
  const std::string sent(1 << 20, 'x');
  std::jthread writer([&sent, end = std::move(pipe->writeEnd)] { WriteAll(end.Get(), sent); });

  std::string received;
  std::array<char, 4096> buffer;
  while (const auto count = ReadSome(pipe->readEnd.Get(), buffer).value_or(0))
    received.append(buffer.data(), count);
  EXPECT_TRUE(received == sent);
}

}  // namespace
}  // namespace platform
