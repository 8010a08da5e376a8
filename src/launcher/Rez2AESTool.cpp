/*
 * Derives the content key and the stored file names, and converts configuration text to and from
 * its enciphered form. The application identifier feeds the file-name hash, the character mask and
 * the key, and an empty one is replaced by the running application's. MakeText enciphers, encodes
 * as Base64 and then masks; GetText undoes these in reverse order. Both sides must agree on the
 * identifier and on the build's key settings, or existing content can no longer be read.
 */
#include "launcher/Rez2AESTool.h"

#include <algorithm>
#include <stdexcept>

#include "launcher/Rez2Environment.h"
#include "launcher/Rez2Text.h"
#include "platform/crypto/Crypto.h"

namespace Rez2 {
namespace Crypto = Platform::Crypto;
namespace {

std::string OrApplication(const std::string& identifier) {
  return identifier.empty() ? Rez2Environment::Identifier() : identifier;
}

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values other than EOF,
  // which a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// UTF-8 bytes pass through unchanged. ASCII writes '?' for each UTF-16 unit from 0x80 up, so a
// character outside the basic plane gives two. For UTF-16, "A" becomes 41 00 in little-endian and
// 00 41 in big-endian order, with no byte order mark.
Bytes Encode(const std::string& s, const std::string& charset) {
  const std::string cs = Lower(charset);
  if (cs == "utf-8" || cs == "utf8") return Bytes(s.begin(), s.end());
  const std::u16string units = Utf8ToUtf16(s);
  Bytes out;
  if (cs == "us-ascii" || cs == "ascii") {
    for (char16_t u : units) out.push_back(u < 0x80 ? static_cast<std::uint8_t>(u) : '?');
    return out;
  }
  const bool little = cs == "utf-16" || cs == "unicode" || cs == "utf-16le";
  if (!little && cs != "utf-16be") throw std::invalid_argument("unknown character set " + charset);
  for (char16_t u : units) {
    const auto lo = static_cast<std::uint8_t>(u & 0xFF), hi = static_cast<std::uint8_t>(u >> 8);
    out.push_back(little ? lo : hi);
    out.push_back(little ? hi : lo);
  }
  return out;
}

// The key text is used byte for byte, not decoded from hex: the 16 digits of a content key are the
// 16 bytes of an AES-128 key.
Bytes KeyBytes(const std::string& key) { return Bytes(key.begin(), key.end()); }

}  // namespace

// Hashes the identifier followed by the reversed "identifier.name". With identifier "ab" and name
// "x", "ab.x" turns into "x.ba" and the digest is taken of "ab.x.ba". Any change here gives stored
// files different names.
std::string Rez2AESTool::GetHXFileName(const std::string& s, const std::string& identifier) {
  const std::string id = OrApplication(identifier);
  std::u16string t = Utf8ToUtf16(id + "." + s);
  std::reverse(t.begin(), t.end());
  return GetMD5_32(id + "." + Utf16ToUtf8(t), "utf-8");
}

std::string Rez2AESTool::GetMD5_32(const std::string& s, const std::string& charset) {
  return Crypto::ToHex(Crypto::Md5(Encode(s, charset)));
}

// Skips 4 bytes and takes 8, which are the middle 16 of the full digest's 32 hex digits; the true
// flag asks for upper case.
std::string Rez2AESTool::MD5Encrypt16(const std::string& text) {
  const auto digest = Crypto::Md5(Crypto::View(text));
  return Crypto::ToHex(Crypto::ByteView(digest.data() + 4, 8), true);
}

// Joins the identifier three times with the build's first three separators, ends with the version
// text, and hashes the result down to a 16-character key.
std::string Rez2AESTool::PP2PP2PP(const std::string& identifier, const std::string& version) {
  const std::string id = OrApplication(identifier);
  const auto sep = Rez2Environment::Build().keySeparators;
  return MD5Encrypt16(id + sep[0] + id + sep[1] + id + sep[2] + version);
}

std::string Rez2AESTool::ContentKey(const std::string& identifier) {
  return PP2PP2PP(identifier, Rez2Environment::Build().keyVersionText);
}

std::string Rez2AESTool::AesEncrypt(const std::string& text, const std::string& key) {
  return Crypto::Base64Encode(Crypto::AesEcbEncrypt(KeyBytes(key), Crypto::View(text)));
}

std::string Rez2AESTool::AesDecrypt(const std::string& base64, const std::string& key) {
  const Bytes plain = Crypto::AesEcbDecrypt(KeyBytes(key), Crypto::Base64Decode(base64));
  return std::string(plain.begin(), plain.end());
}

Bytes Rez2AESTool::AesEncrypt(std::span<const std::uint8_t> plain, const std::string& key) {
  return Crypto::AesEcbEncrypt(KeyBytes(key), plain);
}

Bytes Rez2AESTool::AesDecrypt(std::span<const std::uint8_t> cipher, const std::string& key) {
  return Crypto::AesEcbDecrypt(KeyBytes(key), cipher);
}

// With identifier "a" (0x61), "AB" becomes 0x20 0x23, that is " #"; applying it again restores
// "AB". Units are masked rather than bytes, so the result has as many UTF-16 units as the input.
std::string Rez2AESTool::Encrypt(const std::string& text, const std::string& identifier) {
  const std::u16string id = Utf8ToUtf16(OrApplication(identifier));
  // An empty identifier leaves the text unmasked and keeps the modulo below from dividing by zero.
  if (id.empty()) return text;
  std::u16string units = Utf8ToUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(units[i] ^ id[i % id.size()]);
  return Utf16ToUtf8(units);
}

std::string Rez2AESTool::Decrypt(const std::string& text, const std::string& identifier) {
  return Encrypt(text, identifier);
}

std::string AesDecryptConfig::GetText(const std::string& text) { return GetText(text, ""); }

std::string AesDecryptConfig::GetText(const std::string& text, const std::string& identifier) {
  // Empty text returns before the cipher is reached, so a blank entry is not treated as bad input.
  if (text.empty()) return {};
  const std::string base64 = Rez2AESTool::Decrypt(text, identifier);
  return Rez2AESTool::AesDecrypt(base64, Rez2AESTool::ContentKey(identifier));
}

// Empty plain text does not give empty output: the padding fills a whole 16-byte block, which is
// 24 Base64 characters before masking.
std::string AesDecryptConfig::MakeText(const std::string& plain, const std::string& identifier) {
  return Rez2AESTool::Encrypt(Rez2AESTool::AesEncrypt(plain, Rez2AESTool::ContentKey(identifier)), identifier);
}

}  // namespace Rez2
