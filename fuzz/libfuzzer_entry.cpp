// Where libFuzzer calls a fuzzer.

#include "fuzz/fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  Fuzz({data, size});
  return 0;
}
