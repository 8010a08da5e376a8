#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

namespace C = Platform::Crypto;

namespace {

C::Bytes FromHex(const std::string& hex) {
  C::Bytes out;
  for (std::size_t i = 0; i < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

TEST(Crypto, DigestsMatchPublishedVectors) {
  EXPECT_EQ(C::ToHex(C::Md5(C::View("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(C::ToHex(C::Md5(C::View(""))), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(C::ToHex(C::Sha256(C::View("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // RFC 4231, test case 2.
  EXPECT_EQ(C::ToHex(C::HmacSha256(C::View("Jefe"), C::View("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(C::ToHex(C::Md5(C::View("abc")), true), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Crypto, AesEcbWithPkcs7) {
  // FIPS-197 appendix C.1: one block, then the PKCS#7 block of sixteen 0x10 bytes.
  const auto key = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = FromHex("00112233445566778899aabbccddeeff");
  const auto cipher = C::AesEcbEncrypt(key, plain);
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(C::ToHex(C::ByteView(cipher.data(), 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
  EXPECT_EQ(C::AesEcbDecrypt(key, cipher), plain);
  EXPECT_EQ(C::AesEcbEncrypt(key, C::ByteView()).size(), 16u);

  auto damaged = cipher;
  damaged.back() ^= 1;
  EXPECT_THROW(C::AesEcbDecrypt(key, damaged), C::CryptoError);
  EXPECT_THROW(C::AesEcbDecrypt(key, C::ByteView(cipher.data(), 15)), C::CryptoError);
  EXPECT_THROW(C::AesEcbDecrypt(key, C::ByteView()), C::CryptoError);
  EXPECT_THROW(C::AesEcbEncrypt(C::View("short"), plain), C::CryptoError);
}

TEST(Crypto, Base64) {
  // RFC 4648 section 10.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (auto [plain, text] : cases) {
    EXPECT_EQ(C::Base64Encode(C::View(plain)), text);
    const auto back = C::Base64Decode(text);
    EXPECT_EQ(std::string(back.begin(), back.end()), plain);
  }
  const auto spaced = C::Base64Decode("Zm9v\r\nYmFy");
  EXPECT_EQ(std::string(spaced.begin(), spaced.end()), "foobar");
  for (const char* bad : {"Zm9", "Zm=v", "Z!9v", "===="}) EXPECT_THROW(C::Base64Decode(bad), C::CryptoError) << bad;
}

TEST(Crypto, RandomBytesDiffer) {
  EXPECT_EQ(C::RandomBytes(32).size(), 32u);
  EXPECT_NE(C::RandomBytes(32), C::RandomBytes(32));
}

}  // namespace
