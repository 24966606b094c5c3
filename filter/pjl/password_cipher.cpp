#include "filter/pjl/password_cipher.h"

#include <algorithm>
#include <array>
#include <vector>

#include "filter/pjl/aes.h"
#include "filter/pjl/sha256.h"
#include "utility/mv_encoding.h"

namespace {

using Secret_t = std::array<std::uint8_t, gc_cipherSecretSize>;

// Where each stored byte belongs in the key material.
constexpr std::array<std::int32_t, gc_cipherSecretSize> sc_positions = {
    13, 4, 18, 9, 0, 15, 6, 11, 2, 17, 8, 19, 3, 12, 7, 16, 1, 10, 5, 14};

consteval Secret_t Scramble(std::string_view digits) {
  const auto digit = [&](std::size_t at) {
    return digits[at] <= '9' ? digits[at] - '0' : digits[at] - 'A' + 10;
  };
  Secret_t stored{};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const std::size_t at = 2 * sc_positions[i];
    stored[i] = static_cast<std::uint8_t>(digit(at) << 4 | digit(at + 1));
  }
  return stored;
}

constexpr Secret_t sc_storedSecret = Scramble(PRINTER_KEY_MATERIAL);

}  // namespace

void BuildCipherSecret(std::span<std::uint8_t, gc_cipherSecretSize> destination) {
  // Volatile, or the compiler would restore the order itself and leave the result in the program.
  const volatile std::uint8_t* stored = sc_storedSecret.data();
  for (std::size_t i = 0; i < destination.size(); ++i) destination[sc_positions[i]] = stored[i];
}

std::string QVEncrypt(std::string_view text) {
  constexpr std::size_t seedSize = gc_cipherSecretSize / 2;
  Secret_t secret{};
  BuildCipherSecret(secret);
  std::array<std::uint8_t, gc_sha256DigestSize> key{}, ivDigest{};
  Sha256Digest(std::span(secret).first<seedSize>(), key);
  Sha256Digest(std::span(secret).last<seedSize>(), ivDigest);

  // The printer reads a pad byte as the count less one, unlike PKCS #7.
  const std::size_t padCount = gc_aesBlockSize - text.size() % gc_aesBlockSize;
  std::vector<std::uint8_t> blocks(text.size() + padCount, static_cast<std::uint8_t>(padCount - 1));
  std::copy(text.begin(), text.end(), blocks.begin());

  CipherBlocks(blocks, static_cast<std::int32_t>(text.size()), blocks, key,
               std::span(ivDigest).first<gc_aesBlockSize>(), CipherMode_e::kCbcEncrypt);
  return MvHexEncode(blocks);
}
