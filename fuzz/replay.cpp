// Runs a fuzzer without the fuzzing runtime, on each file of the folder that it is given.

#include <filesystem>
#include <fstream>
#include <vector>

#include "fuzz/fuzzer.h"

int main(int argc, char** argv) {
  Require(argc == 2 && !std::filesystem::is_empty(argv[1]), "the argument is a folder of inputs");
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::fprintf(stderr, "%s\n", entry.path().c_str());
    // With no byte to spare, so that the address sanitizer sees a read past the end.
    std::vector<char> input(entry.file_size());
    std::ifstream file(entry.path(), std::ios::binary);
    Require(file.read(input.data(), std::ssize(input)).good(), "the input can be read");
    Fuzz({input.data(), input.size()});
  }
}
