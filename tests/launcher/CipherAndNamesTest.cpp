/*
 * Pins down the hashed file names, the content key and the cipher used for tables and bundles.
 * Fixed expected values and a text enciphered by openssl guard the format itself; the round trips
 * show that packing and unpacking agree. Names, key and mask all depend on the application
 * identifier, so a change to any of them makes files already published unreadable.
 */
#include "launcher/Rez2AESTool.h"

#include "launcher/LauncherFixture.h"
#include "platform/crypto/Crypto.h"

using Rez2::AesDecryptConfig;
using Rez2::Rez2AESTool;

using CipherAndNames = LauncherTest;

TEST_F(CipherAndNames, HashedNamesForTwoIdentifiers) {
  // Expected values computed independently (Python hashlib).
  EXPECT_EQ(Rez2AESTool::GetHXFileName("manifest"), "ba2a1d3e4ffbb6bd4b560326e4728fd4");
  EXPECT_EQ(Rez2AESTool::GetHXFileName("manifest", ""), "ba2a1d3e4ffbb6bd4b560326e4728fd4");
  EXPECT_EQ(Rez2AESTool::GetHXFileName("manifest", "com.example.other"), "9256a6b3d577e82dc3ee31f1ef73f1cf");
  EXPECT_EQ(Rez2AESTool::GetHXFileName("Config"), "f4fd1b87c662fbdf3d1f72081a6dcf8d");
  EXPECT_EQ(Rez2AESTool::GetMD5_32("abc", "utf-8"), "900150983cd24fb0d6963f7d28e17f72");
  // Here unicode means UTF-16, two bytes for each of these letters, so the digest differs from the
  // UTF-8 one.
  EXPECT_EQ(Rez2AESTool::GetMD5_32("abc", "unicode"), "ce1473cf80c6b3fda8e3dfc006adc315");
  EXPECT_THROW(Rez2AESTool::GetMD5_32("abc", "klingon"), std::invalid_argument);
  // The short form is the middle 16 digits of the 32-digit MD5, in capitals.
  EXPECT_EQ(Rez2AESTool::MD5Encrypt16("abc"), "3CD24FB0D6963F7D");
}

TEST_F(CipherAndNames, ContentKeyFromTheSharedSettings) {
  EXPECT_EQ(Rez2AESTool::ContentKey(), "FE16E09D368BB746");
  const std::string id = "com.bingo.luckycash";
  // The identifier goes in three times, joined by # and $, with the version text after &, before
  // the short MD5 is taken.
  EXPECT_EQ(Rez2AESTool::PP2PP2PP("", "R2v01"), Rez2AESTool::MD5Encrypt16(id + "#" + id + "$" + id + "&R2v01"));
  EXPECT_NE(Rez2AESTool::ContentKey("com.example.other"), Rez2AESTool::ContentKey());
}

TEST_F(CipherAndNames, DeciphersTextMadeByAnotherImplementation) {
  // openssl enc -aes-128-ecb -K <key bytes> -base64 of the table text; masked here.
  const std::string base64 = "IWWhLDfwMDxYbcqrtX4t0POv8cdIGDbUJKCeWM7Wfri3eRnAz9/gVXkXNyhOIWy7";
  const std::string id = "com.bingo.luckycash";
  std::string masked = base64;
  // The identifier repeats as an XOR mask: it has 19 characters, so character 19 of the text meets
  // its first letter again.
  for (std::size_t i = 0; i < masked.size(); ++i) masked[i] = static_cast<char>(masked[i] ^ id[i % id.size()]);
  EXPECT_EQ(AesDecryptConfig::GetText(masked), "参数,数值,说明\r\nadjustID,abc123,x\r\n");
  EXPECT_EQ(AesDecryptConfig::GetText(""), "");
}

TEST_F(CipherAndNames, CipherRoundTripsAndIsBoundToTheIdentifier) {
  const std::string plain = "参数,数值\n云服务项目名,bucket-1\n\"a,b\",\"x\"\"y\"\n";
  const std::string packed = AesDecryptConfig::MakeText(plain);
  EXPECT_EQ(AesDecryptConfig::GetText(packed), plain);
  // The mask on non-ASCII text is its own inverse (UTF-16 units).
  EXPECT_EQ(Rez2AESTool::Decrypt(Rez2AESTool::Encrypt("ü中文😀text")), "ü中文😀text");
  // Bytes form: the bundle cipher.
  const Rez2::Bytes blob(1000, 0x5A);
  EXPECT_EQ(Rez2AESTool::AesDecrypt(Rez2AESTool::AesEncrypt(blob, Rez2AESTool::ContentKey()), Rez2AESTool::ContentKey()),
            blob);
  // Packed for one application, unreadable by another.
  const std::string foreign = AesDecryptConfig::MakeText(plain, "com.example.other");
  std::string result;
  // A wrong key may throw or may yield garbage. Both are accepted; getting the original text back
  // is not.
  try {
    result = AesDecryptConfig::GetText(foreign);
  } catch (const std::exception&) {
  }
  EXPECT_NE(result, plain);
  EXPECT_THROW(AesDecryptConfig::GetText("not cipher text at all"), std::exception);
}
