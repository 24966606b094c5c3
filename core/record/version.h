// The record version, by which a receiver tells whether a record has the layout that it expects.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/record/core_data.h"
#include "utility/mv_text.h"

// A fingerprint of the record's size and of every setting's name, width, option names and scale.
// Defaults, limits, codes and labels can change without making stored records unusable.
std::uint32_t PdGetCoreDataVersion();

// The steps of the fingerprint.
namespace pd_version {

// The start is not CRC-32's usual 0. Stored records depend on it, and on the closing number.
constexpr std::uint32_t sc_startValue = 0xFFFF'FFFF;
constexpr std::uint32_t sc_closingNumber = 247;

inline constexpr auto sc_crcTable = [] {
  constexpr std::uint32_t polynomial = 0xEDB8'8320;
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t entry = byte;
    for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? polynomial : 0);
    table[byte] = entry;
  }
  return table;
}();

constexpr void crc32(std::uint32_t& crc, std::uint8_t byte) {
  crc = ~((~crc >> 8) ^ sc_crcTable[(~crc ^ byte) & 0xFF]);
}

constexpr void PdCalcCrcLowerCase(std::uint32_t& crc, std::string_view name) {
  for (const char c : name)
    if (MvIsIdentifierCharacter(c)) crc32(crc, static_cast<std::uint8_t>(MvAsciiToLower(c)));
  crc32(crc, 0);
}

// Big-endian, in two bytes where they are enough.
constexpr void PdCalcCrcHtoN(std::uint32_t& crc, std::uint32_t number) {
  for (int shift = number > 0xFFFF ? 24 : 8; shift >= 0; shift -= 8)
    crc32(crc, static_cast<std::uint8_t>(number >> shift));
}

constexpr void PdCalcCrcHtoN(std::uint32_t& crc, const PdEnumFeature& definition) {
  PdCalcCrcHtoN(crc, definition.OptionCount());
  for (const auto& option : definition.options) PdCalcCrcLowerCase(crc, option.name);
}

template <class T>
constexpr void PdCalcCrcHtoN(std::uint32_t& crc, const PdRangeFeature<T>& definition) {
  PdCalcCrcHtoN(crc, static_cast<std::uint32_t>(definition.scale));
}

constexpr void PdCalcCrcHtoN(std::uint32_t&, const PdStringFeature&) {}

template <class Definition>
constexpr void AddSetting(std::uint32_t& crc, const char* name, const Definition& definition,
                          bool isArray, std::uint32_t size) {
  PdCalcCrcLowerCase(crc, name);
  PdCalcCrcHtoN(crc, definition);
  if (isArray) PdCalcCrcHtoN(crc, sizeof(char));
  PdCalcCrcHtoN(crc, size);
}

}  // namespace pd_version

// The same value as PdGetCoreDataVersion(), for texts that are made while compiling.
consteval std::uint32_t PdCalculateCoreDataVersion() {
  using namespace pd_version;
  std::uint32_t crc = sc_startValue;
  PdCalcCrcHtoN(crc, gc_coreDataSize);
  ForEachSetting([&]<class Dt>() {
    AddSetting(crc, Dt::sc_name, Dt::sc_definition, PdTextSetting<Dt> || PdBlockSetting<Dt>,
               sizeof(Dt));
  });
  PdCalcCrcHtoN(crc, sc_closingNumber);
  return crc;
}
