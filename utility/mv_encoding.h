// Base64 and hexadecimal: the forms in which the job settings record travels as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One padded line in the standard alphabet.
std::string MvBase64Encode(std::span<const std::uint8_t> bytes);

// Skips characters outside the alphabet, and fails when the last group is incomplete. Bytes that do
// not fit are dropped without failing, so compare `count`, the bytes stored, with what is expected.
// An `output` without storage only counts.
bool MvBase64Decode(std::string_view text, std::span<std::uint8_t> output,
                    std::size_t* count = nullptr);

// Two upper-case digits for each byte.
std::string HexEncode(std::uint8_t byte);
std::string MvHexEncode(std::span<const std::uint8_t> bytes);

// Two digits for each byte from the highest that is not zero: 0 gives "00", 0xABC gives "0ABC".
std::string MvHexEncode(std::uint64_t value);

// Pairs up the digits of a text, skipping every other character. Stores the pairs that fit, and
// gives the number of all of them.
std::size_t MvHexDecode(std::string_view text, std::span<std::uint8_t> output);

// 0 for a character that is no hexadecimal digit.
std::uint8_t MvHexDigitValue(char character, bool* valid = nullptr);

// The value of the last sixteen digits. It succeeds when the text is one or more digits and nothing
// else; other characters are skipped.
std::uint64_t MvParseHex(std::string_view text, bool* succeeded = nullptr);
