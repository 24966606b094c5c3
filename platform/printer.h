// A print queue, as the program that shows the print dialog presents it.
#pragma once

#include <string>

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;

  // In UTF-8.
  virtual std::string Id() const = 0;
};

}  // namespace platform
