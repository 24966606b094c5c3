// The printer's hardware address as text, for waking it before a job.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The most significant byte comes first. All zero means that no address is known.
using MacAddress = std::array<std::uint8_t, 6>;

// As in "00:1B:2C:3D:4E:5F".
std::string FormatMacAddress(const MacAddress& address);
std::string FormatMacAddressBytes(std::uint8_t first, std::uint8_t second, std::uint8_t third,
                                  std::uint8_t fourth, std::uint8_t fifth, std::uint8_t sixth);

// Reads six hexadecimal bytes separated by ':' or '-', or one hexadecimal number of up to 48 bits.
// Any other text gives the zero address.
MacAddress ParseMacAddress(std::string_view text);
