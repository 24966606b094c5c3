// A POSIX regular expression, compiled once and matched against texts byte by byte, whatever the
// locale.
#pragma once

#include <regex.h>

#include <memory>
#include <string>
#include <vector>

class MvRegEx {
 public:
  // Takes the flags of regcomp and gives its result, 0 on success.
  int Compile(const char* pattern, int flags);

  // The whole match and then every group, empty where it took no part. Nothing when the text does
  // not match or no expression is compiled.
  std::vector<std::string> Match(const std::string& text, int flags = 0) const;

 private:
  struct Free {
    void operator()(regex_t* expression) const;
  };

  std::unique_ptr<regex_t, Free> expression_;
};
