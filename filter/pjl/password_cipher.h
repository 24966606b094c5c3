// The form in which passwords travel in the PJL header. Only the printer decrypts them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::size_t gc_cipherSecretSize = 20;

// Restores the key material that the printer holds too: the seed of the key, then that of the
// initialisation vector. The build takes it from the CMake variable PRINTER_KEY_MATERIAL.
void BuildCipherSecret(std::span<std::uint8_t, gc_cipherSecretSize> destination);

// The text padded, encrypted with AES-256 in CBC mode, and written in upper-case hexadecimal. The
// printer expects a fixed initialisation vector, so equal texts give equal results.
std::string QVEncrypt(std::string_view text);
