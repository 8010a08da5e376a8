// The content cipher and the file-name hashes: the character mask with the application
// identifier, AES-128-ECB/PKCS#7 under the content key, MD5 name digests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Rez2 {

using Bytes = std::vector<std::uint8_t>;

class Rez2AESTool {
 public:
  // 32 lower-case hex digits naming a stored file; an empty identifier means the application's.
  static std::string GetHXFileName(const std::string& s, const std::string& identifier = "");
  // MD5 of `s` encoded in `charset` ("utf-8", "us-ascii", "utf-16"/"unicode" little-endian,
  // "utf-16be") as 32 lower-case hex digits. Throws std::invalid_argument for other charsets.
  static std::string GetMD5_32(const std::string& s, const std::string& charset = "utf-8");
  // Bytes 4..11 of the MD5 of the UTF-8 text as 16 upper-case hex digits.
  static std::string MD5Encrypt16(const std::string& text);
  // The content key text for an identifier (empty: the application's) and a version text.
  static std::string PP2PP2PP(const std::string& identifier, const std::string& version);
  // The content key of this build: PP2PP2PP of the application and the key's version text.
  static std::string ContentKey(const std::string& identifier = "");

  // Text forms: UTF-8 text <-> Base64 of the cipher bytes. Byte forms: bytes <-> bytes.
  // Decryption throws Platform::Crypto::CryptoError on bad input or a wrong key.
  static std::string AesEncrypt(const std::string& text, const std::string& key);
  static std::string AesDecrypt(const std::string& base64, const std::string& key);
  static Bytes AesEncrypt(std::span<const std::uint8_t> plain, const std::string& key);
  static Bytes AesDecrypt(std::span<const std::uint8_t> cipher, const std::string& key);

  // The character mask: UTF-16 unit i XOR unit (i mod L) of the identifier. Its own inverse.
  static std::string Encrypt(const std::string& text, const std::string& identifier = "");
  static std::string Decrypt(const std::string& text, const std::string& identifier = "");
};

// Deciphers configuration text: mask, Base64, AES under the content key, UTF-8.
class AesDecryptConfig {
 public:
  // Empty input gives empty text; bad input throws Platform::Crypto::CryptoError.
  static std::string GetText(const std::string& text);
  // The packing side: the exact inverse of GetText.
  static std::string MakeText(const std::string& plain, const std::string& identifier = "");
  static std::string GetText(const std::string& text, const std::string& identifier);
};

}  // namespace Rez2
