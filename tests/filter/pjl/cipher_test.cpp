#include <gtest/gtest.h>

#include <vector>

#include "filter/pjl/aes.h"
#include "filter/pjl/password_cipher.h"
#include "filter/pjl/sha256.h"
#include "utility/mv_encoding.h"

namespace {

using Bytes_t = std::vector<std::uint8_t>;
using Digest_t = std::array<std::uint8_t, gc_sha256DigestSize>;

Bytes_t BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

Bytes_t FromHex(std::string_view digits) {
  Bytes_t bytes;
  for (; !digits.empty(); digits.remove_prefix(2))
    bytes.push_back(static_cast<std::uint8_t>(MvParseHex(digits.substr(0, 2))));
  return bytes;
}

Digest_t DigestOf(std::span<const std::uint8_t> bytes) {
  Digest_t digest;
  Sha256Digest(bytes, digest);
  return digest;
}

TEST(Sha256, GivesThePublishedDigests) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
      {"abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
      {std::string(55, 'a'), "9F4390F8D30C2DD92EC9F095B65E2B9AE9B0A925A5258E241C9F1E910F734318"},
      {std::string(1'000'000, 'a'),
       "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0"},
  };
  for (const auto& [message, digest] : cases)
    EXPECT_EQ(MvHexEncode(DigestOf(BytesOf(message))), digest) << message.size();
}

TEST(Sha256, DoesNotDependOnThePiecesOfTheMessage) {
  Bytes_t message(200);
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>(i);
  Sha256Context context;
  for (std::size_t cut = 0; cut <= message.size(); ++cut) {
    Digest_t digest;
    Sha256Init(context);
    Sha256Update(context, std::span(message).first(cut));
    Sha256Update(context, std::span(message).subspan(cut));
    Sha256Final(context, digest);
    ASSERT_EQ(digest, DigestOf(message)) << cut;
  }
}

TEST(Aes, GivesThePublishedBlockInPlace) {
  const Bytes_t key = FromHex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
  Bytes_t block = FromHex("00112233445566778899AABBCCDDEEFF");
  AesContext context;
  AesSetKey(context, AesKey_t(key));
  AesEncryptBlock(context, AesInput_t(block), AesOutput_t(block));
  EXPECT_EQ(MvHexEncode(block), "8EA2B7CA516745BFEAFC49904B496089");
  AesDecryptBlock(context, AesInput_t(block), AesOutput_t(block));
  EXPECT_EQ(MvHexEncode(block), "00112233445566778899AABBCCDDEEFF");
}

TEST(Aes, GivesThePublishedResultsOfEveryModeAndCountsThePadBlock) {
  const Bytes_t key = FromHex("603DEB1015CA71BE2B73AEF0857D77811F352C073B6108D72D9810A30914DFF4");
  const Bytes_t iv = FromHex("000102030405060708090A0B0C0D0E0F");
  const std::string plain =
      "6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"
      "30C81C46A35CE411E5FBC1191A0A52EFF69F2445DF4F9B17AD2B417BE66C3710";
  const std::string ecb =
      "F3EED1BDB5D2A03C064B5A7E3DB181F8591CCB10D410ED26DC5BA74A31362870"
      "B6ED21B99CA6F4F9F153E7B1BEAFED1D23304B7A39F9F3FF067D8D8F9E24ECC7";
  const std::string cbc =
      "F58C4C04D6E5F1BA779EABFB5F7BFBD69CFC4E967EDB808D679F777BC6702C7D"
      "39F23369A9D9BACFA530E26304231461B2EB05E2C39BE9FCDA6C19078C6A9D1B";
  const auto run = [&](std::string_view input, std::int32_t length, CipherMode_e mode) {
    Bytes_t blocks = FromHex(input);
    CipherBlocks(blocks, length, blocks, AesKey_t(key), AesInput_t(iv), mode);
    return MvHexEncode(blocks);
  };

  EXPECT_EQ(run(plain, 48, CipherMode_e::kEcbEncrypt), ecb);
  EXPECT_EQ(run(plain, 63, CipherMode_e::kCbcEncrypt), cbc);
  EXPECT_EQ(run(ecb, 48, CipherMode_e::kEcbDecrypt), plain);
  EXPECT_EQ(run(cbc, 63, CipherMode_e::kCbcDecrypt), plain);

  EXPECT_EQ(run(plain, 0, CipherMode_e::kEcbEncrypt), ecb.substr(0, 32) + plain.substr(32));
  EXPECT_EQ(run(plain, -1, CipherMode_e::kEcbEncrypt), plain);
  EXPECT_EQ(run(plain, 48, CipherMode_e{4}), plain);
}

// Decrypts as the printer does, from the key material that the build was given.
TEST(QVEncrypt, PadsWithTheCountLessOneUnderTheConfiguredKey) {
  const Bytes_t secret = FromHex(PRINTER_KEY_MATERIAL);
  const Digest_t key = DigestOf(std::span(secret).first(10));
  const Digest_t iv = DigestOf(std::span(secret).last(10));
  const std::pair<std::string, std::string> cases[] = {
      {"", std::string(16, 0x0f)},
      {"ééééé", std::string(6, 0x05)},
      {std::string(15, 'x'), std::string(1, 0x00)},
      {std::string(16, 'x'), std::string(16, 0x0f)},
      {std::string(17, 'x'), std::string(15, 0x0e)},
  };
  for (const auto& [text, padding] : cases) {
    const std::string digits = QVEncrypt(text);
    EXPECT_EQ(digits.find_first_not_of("0123456789ABCDEF"), digits.npos);
    Bytes_t blocks = FromHex(digits);
    CipherBlocks(blocks, static_cast<std::int32_t>(blocks.size() - 1), blocks, key,
                 std::span(iv).first<gc_aesBlockSize>(), CipherMode_e::kCbcDecrypt);
    EXPECT_EQ(blocks, BytesOf(text + padding));
  }
}

}  // namespace
