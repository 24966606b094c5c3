#include "core/record/value_traits.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

template <class T>
bool Overlap(const T* a, std::size_t sizeOfA, const T* b, std::size_t sizeOfB) {
  return std::less<>()(a, b + sizeOfB) && std::less<>()(b, a + sizeOfA);
}

}  // namespace

void PdMultiplesDataTrait::copy(char* target, const char* source, std::size_t count) {
  if (source == target) return;

  // Only the bytes that are read can overlap: a short text may well lie just before the target.
  std::string_view text;
  if (source && !Overlap(target, count, source, 1)) {
    const std::size_t length = strnlen(source, count - 1);
    if (!Overlap(target, count, source, std::min(length + 1, count - 1))) text = {source, length};
  }
  copy(target, text, count);
}

void PdMultiplesDataTrait::copy(char* target, std::string_view source, std::size_t count) {
  const std::size_t length = std::min({source.size(), source.find('\0'), count - 1});
  if (length != 0) std::memmove(target, source.data(), length);
  std::memset(target + length, 0, count - length);
}

void PdMultiplesDataTrait::copy(std::uint8_t* target, const std::uint8_t* source,
                                std::size_t count) {
  if (source == target) return;
  if (!source || Overlap(target, count, source, count))
    std::memset(target, 0, count);
  else
    std::memcpy(target, source, count);
}

bool PdMultiplesDataTrait::compare(const char* a, const char* b, std::size_t count) {
  if (!a || !b) return false;
  return a == b || (strnlen(a, count) < count && std::strncmp(a, b, count) == 0);
}

bool PdMultiplesDataTrait::compare(const std::uint8_t* a, const std::uint8_t* b,
                                   std::size_t count) {
  return a && b && std::memcmp(a, b, count) == 0;
}
