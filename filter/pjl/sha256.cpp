#include "filter/pjl/sha256.h"

#include <algorithm>
#include <bit>

#include "filter/pjl/cipher_words.h"

namespace {

constexpr std::array<std::uint32_t, 8> sc_initialHash = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr std::array<std::uint32_t, 64> sc_stepConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::array<std::uint8_t, gc_sha256BlockSize> sc_padding = {0x80};

constexpr std::uint32_t BigSigma0(std::uint32_t x) {
  return std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22);
}
constexpr std::uint32_t BigSigma1(std::uint32_t x) {
  return std::rotr(x, 6) ^ std::rotr(x, 11) ^ std::rotr(x, 25);
}
constexpr std::uint32_t SmallSigma0(std::uint32_t x) {
  return std::rotr(x, 7) ^ std::rotr(x, 18) ^ (x >> 3);
}
constexpr std::uint32_t SmallSigma1(std::uint32_t x) {
  return std::rotr(x, 17) ^ std::rotr(x, 19) ^ (x >> 10);
}

}  // namespace

void Sha256Init(Sha256Context& context) {
  context.byteCount = 0;
  context.hashState = sc_initialHash;
}

void Sha256Transform(Sha256Context& context,
                     std::span<const std::uint8_t, gc_sha256BlockSize> block) {
  std::array<std::uint32_t, sc_stepConstants.size()> w;
  for (std::size_t t = 0; t < 16; ++t) w[t] = LoadWord(block, t);
  for (std::size_t t = 16; t < w.size(); ++t)
    w[t] = SmallSigma1(w[t - 2]) + w[t - 7] + SmallSigma0(w[t - 15]) + w[t - 16];

  auto work = context.hashState;
#pragma GCC unroll 64
  for (std::size_t t = 0; t < sc_stepConstants.size(); ++t) {
    const auto [a, b, c, d, e, f, g, h] = work;
    const std::uint32_t t1 = h + BigSigma1(e) + ((e & f) ^ (~e & g)) + sc_stepConstants[t] + w[t];
    const std::uint32_t t2 = BigSigma0(a) + ((a & b) ^ (a & c) ^ (b & c));
    work = {t1 + t2, a, b, c, d + t1, e, f, g};
  }
  for (std::size_t i = 0; i < work.size(); ++i) context.hashState[i] += work[i];
}

void Sha256Update(Sha256Context& context, std::span<const std::uint8_t> data) {
  while (!data.empty()) {
    const std::size_t used = context.byteCount % gc_sha256BlockSize;
    const std::size_t count = std::min(data.size(), gc_sha256BlockSize - used);
    std::copy_n(data.begin(), count, context.blockBuffer.begin() + used);
    if (used + count == gc_sha256BlockSize) Sha256Transform(context, context.blockBuffer);
    context.byteCount += count;
    data = data.subspan(count);
  }
}

void Sha256Final(Sha256Context& context, std::span<std::uint8_t, gc_sha256DigestSize> digest) {
  const std::uint64_t bitCount = context.byteCount * 8;
  std::array<std::uint8_t, sizeof bitCount> length;
  StoreWord(length, 0, static_cast<std::uint32_t>(bitCount >> 32));
  StoreWord(length, 1, static_cast<std::uint32_t>(bitCount));

  // At least one byte of padding, and as many as make the length end a block.
  const std::size_t used = (context.byteCount + length.size()) % gc_sha256BlockSize;
  Sha256Update(context, std::span(sc_padding).first(gc_sha256BlockSize - used));
  Sha256Update(context, length);

  for (std::size_t i = 0; i < context.hashState.size(); ++i)
    StoreWord(digest, i, context.hashState[i]);
}

void Sha256Digest(std::span<const std::uint8_t> data,
                  std::span<std::uint8_t, gc_sha256DigestSize> digest) {
  Sha256Context context{};
  Sha256Init(context);
  Sha256Update(context, data);
  Sha256Final(context, digest);
}
