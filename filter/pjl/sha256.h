// The SHA-256 hash of FIPS 180-4, from which the password cipher derives its key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t gc_sha256BlockSize = 64;
inline constexpr std::size_t gc_sha256DigestSize = 32;

struct Sha256Context {
  std::uint64_t byteCount;
  std::array<std::uint32_t, 8> hashState;
  std::array<std::uint8_t, gc_sha256BlockSize> blockBuffer;  // The bytes not yet compressed.
};

// A message takes one Sha256Init, any number of Sha256Update, and one Sha256Final.
void Sha256Init(Sha256Context& context);
void Sha256Update(Sha256Context& context, std::span<const std::uint8_t> data);
void Sha256Final(Sha256Context& context, std::span<std::uint8_t, gc_sha256DigestSize> digest);

// Compresses one block into the hash state.
void Sha256Transform(Sha256Context& context,
                     std::span<const std::uint8_t, gc_sha256BlockSize> block);

void Sha256Digest(std::span<const std::uint8_t> data,
                  std::span<std::uint8_t, gc_sha256DigestSize> digest);
