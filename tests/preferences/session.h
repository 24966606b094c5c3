// Asks a question in a process of its own that has a given environment, since the driver reads
// most of the user's preferences only once.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

using Environment = std::map<std::string, std::string>;

template <class Question, class Answer>
void ExpectInSession(const Environment& environment, Question ask, const Answer& expected) {
  const auto run = [&] {
    clearenv();
    setenv("LOCPATH", TEST_LOCALES, true);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), true);
    const auto answer = ask();
    std::cerr << testing::PrintToString(answer);
    std::_Exit(answer == expected ? EXIT_SUCCESS : EXIT_FAILURE);
  };
  EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "")
      << "expected " << testing::PrintToString(expected) << " with "
      << testing::PrintToString(environment);
}
