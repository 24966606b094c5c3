#include "filter/pjl/aes.h"

#include <algorithm>
#include <bit>

#include "filter/pjl/cipher_words.h"

namespace {

using Box_t = std::array<std::uint8_t, 256>;
using Block_t = std::array<std::uint8_t, gc_aesBlockSize>;

// The product in the cipher's field, GF(2^8).
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  constexpr unsigned polynomial = 0x11b;
  std::uint8_t product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    a = static_cast<std::uint8_t>(a << 1 ^ (a & 0x80 ? polynomial : 0));
  }
  return product;
}

// The S-box is an affine map of each byte's inverse. The powers of 3 run through every byte but 0,
// and the powers of the inverse of 3 through their inverses.
constexpr Box_t sc_box = [] {
  constexpr std::uint8_t affineConstant = 0x63, inverseOfThree = 0xf6;
  Box_t box = {affineConstant};
  std::uint8_t byte = 1, inverse = 1;
  do {
    box[byte] = affineConstant;
    for (int bits = 0; bits <= 4; ++bits) box[byte] ^= std::rotl(inverse, bits);
    byte = Multiply(byte, 3);
    inverse = Multiply(inverse, inverseOfThree);
  } while (byte != 1);
  return box;
}();

constexpr Box_t sc_inverseBox = [] {
  Box_t inverse{};
  for (std::size_t x = 0; x < sc_box.size(); ++x) inverse[sc_box[x]] = static_cast<std::uint8_t>(x);
  return inverse;
}();

// All that encryption and decryption differ in.
struct Direction {
  Box_t box;
  std::size_t rowShift;  // Row r of a column comes from r times this many columns further on.
  std::array<std::array<std::uint32_t, 256>, 4> tables;  // By row: a byte substituted and mixed.
};

constexpr Direction MakeDirection(const Box_t& box, std::size_t rowShift,
                                  std::array<std::uint8_t, 4> mix) {
  Direction direction = {box, rowShift, {}};
  for (std::size_t x = 0; x < box.size(); ++x) {
    const std::uint32_t column = MakeWord(Multiply(box[x], mix[0]), Multiply(box[x], mix[1]),
                                          Multiply(box[x], mix[2]), Multiply(box[x], mix[3]));
    for (int row = 0; row < 4; ++row) direction.tables[row][x] = std::rotr(column, 8 * row);
  }
  return direction;
}

constexpr Direction sc_encryption = MakeDirection(sc_box, 1, {2, 1, 1, 3});
constexpr Direction sc_decryption = MakeDirection(sc_inverseBox, 3, {14, 9, 13, 11});

constexpr std::array<std::uint32_t, 7> sc_roundConstants = {
    0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000, 0x20000000, 0x40000000};

std::uint32_t SubWord(std::uint32_t word) {
  return MakeWord(sc_box[ByteOfWord(word, 0)], sc_box[ByteOfWord(word, 1)],
                  sc_box[ByteOfWord(word, 2)], sc_box[ByteOfWord(word, 3)]);
}

// The S-box undoes the inverse S-box that the decryption tables have built in.
std::uint32_t InvMixColumn(std::uint32_t word) {
  std::uint32_t mixed = 0;
  for (std::size_t row = 0; row < 4; ++row)
    mixed ^= sc_decryption.tables[row][sc_box[ByteOfWord(word, row)]];
  return mixed;
}

template <const Direction& direction>
void RunRounds(const AesContext::RoundKeys_t& keys, AesInput_t input, AesOutput_t output) {
  std::array<std::uint32_t, 4> state;
  for (std::size_t column = 0; column < 4; ++column)
    state[column] = LoadWord(input, column) ^ keys[column];

  const auto shifted = [&](std::size_t column, std::size_t row) {
    return ByteOfWord(state[(column + row * direction.rowShift) % 4], row);
  };
  const auto mixed = [&](std::size_t round, std::size_t column) {
    const auto& tables = direction.tables;
    return tables[0][shifted(column, 0)] ^ tables[1][shifted(column, 1)] ^
           tables[2][shifted(column, 2)] ^ tables[3][shifted(column, 3)] ^ keys[4 * round + column];
  };
#pragma GCC unroll 13
  for (std::size_t round = 1; round < AesContext::roundCount; ++round)
    state = {mixed(round, 0), mixed(round, 1), mixed(round, 2), mixed(round, 3)};

  // The last round does not mix.
  for (std::size_t column = 0; column < 4; ++column) {
    const std::uint32_t key = keys[4 * AesContext::roundCount + column];
    for (std::size_t row = 0; row < 4; ++row)
      output[4 * column + row] = direction.box[shifted(column, row)] ^ ByteOfWord(key, row);
  }
}

Block_t CopyOf(AesInput_t bytes) {
  Block_t block;
  std::copy(bytes.begin(), bytes.end(), block.begin());
  return block;
}

void XorInto(AesOutput_t target, AesInput_t bytes) {
  for (std::size_t i = 0; i < target.size(); ++i) target[i] ^= bytes[i];
}

}  // namespace

void AesSetKey(AesContext& context, AesKey_t key) {
  constexpr std::size_t keyWords = gc_aesKeySize / 4;
  auto& w = context.encryptKeys;
  for (std::size_t i = 0; i < keyWords; ++i) w[i] = LoadWord(key, i);
  for (std::size_t i = keyWords; i < w.size(); ++i) {
    std::uint32_t word = w[i - 1];
    if (i % keyWords == 0) word = SubWord(std::rotl(word, 8)) ^ sc_roundConstants[i / keyWords - 1];
    if (i % keyWords == keyWords / 2) word = SubWord(word);
    w[i] = w[i - keyWords] ^ word;
  }

  for (std::size_t round = 0; round <= AesContext::roundCount; ++round) {
    const bool mixes = round != 0 && round != AesContext::roundCount;
    for (std::size_t column = 0; column < 4; ++column) {
      const std::uint32_t word = w[4 * (AesContext::roundCount - round) + column];
      context.decryptKeys[4 * round + column] = mixes ? InvMixColumn(word) : word;
    }
  }
}

void AesEncryptBlock(const AesContext& context, AesInput_t input, AesOutput_t output) {
  RunRounds<sc_encryption>(context.encryptKeys, input, output);
}

void AesDecryptBlock(const AesContext& context, AesInput_t input, AesOutput_t output) {
  RunRounds<sc_decryption>(context.decryptKeys, input, output);
}

void CipherBlocks(std::span<const std::uint8_t> input, std::int32_t length,
                  std::span<std::uint8_t> output, AesKey_t key, AesInput_t iv, CipherMode_e mode) {
  if (length < 0) return;
  AesContext context;
  AesSetKey(context, key);

  Block_t chain = CopyOf(iv);
  for (std::size_t at = 0; at <= static_cast<std::size_t>(length); at += gc_aesBlockSize) {
    const Block_t source = CopyOf(input.subspan(at).first<gc_aesBlockSize>());
    const AesOutput_t target = output.subspan(at).first<gc_aesBlockSize>();
    switch (mode) {
      case CipherMode_e::kEcbEncrypt:
        AesEncryptBlock(context, source, target);
        break;
      case CipherMode_e::kCbcEncrypt:
        XorInto(chain, source);
        AesEncryptBlock(context, chain, target);
        chain = CopyOf(target);
        break;
      case CipherMode_e::kEcbDecrypt:
        AesDecryptBlock(context, source, target);
        break;
      case CipherMode_e::kCbcDecrypt:
        AesDecryptBlock(context, source, target);
        XorInto(target, chain);
        chain = source;
        break;
    }
  }
}
