// The AES block cipher of FIPS 197 with a 256-bit key, in the ECB and CBC modes of SP 800-38A.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr std::size_t gc_aesBlockSize = 16;
inline constexpr std::size_t gc_aesKeySize = 32;

using AesKey_t = std::span<const std::uint8_t, gc_aesKeySize>;
using AesInput_t = std::span<const std::uint8_t, gc_aesBlockSize>;
using AesOutput_t = std::span<std::uint8_t, gc_aesBlockSize>;

// An expanded key: four words for each round, and four to begin with.
struct AesContext {
  static constexpr std::size_t roundCount = 14;
  using RoundKeys_t = std::array<std::uint32_t, 4 * (roundCount + 1)>;

  RoundKeys_t encryptKeys;
  RoundKeys_t decryptKeys;  // Of the equivalent inverse cipher, in the order of their use.
};

void AesSetKey(AesContext& context, AesKey_t key);

// The output may be the input.
void AesEncryptBlock(const AesContext& context, AesInput_t input, AesOutput_t output);
void AesDecryptBlock(const AesContext& context, AesInput_t input, AesOutput_t output);

enum class CipherMode_e : std::uint32_t { kEcbEncrypt, kCbcEncrypt, kEcbDecrypt, kCbcDecrypt };

// `length` counts the data before its padding of 1 to 16 bytes, so both buffers hold, and the call
// processes, length / 16 + 1 blocks. The output may be the input. Does nothing when the length is
// negative or the mode unknown.
void CipherBlocks(std::span<const std::uint8_t> input, std::int32_t length,
                  std::span<std::uint8_t> output, AesKey_t key, AesInput_t iv, CipherMode_e mode);
