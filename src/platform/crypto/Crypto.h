// Digests, HMAC, AES-128-ECB with PKCS#7, Base64, hex and strong random bytes (OpenSSL EVP).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using Md5Digest = std::array<std::uint8_t, 16>;
using Sha256Digest = std::array<std::uint8_t, 32>;

// Raised when a cipher operation fails (wrong key size, bad padding, library error).
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline ByteView View(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Md5Digest Md5(ByteView data);
Sha256Digest Sha256(ByteView data);
// SHA-256 of a whole file, read in blocks; throws CryptoError when it cannot be read.
Sha256Digest Sha256File(const std::string& path);
Sha256Digest HmacSha256(ByteView key, ByteView data);

// AES-128 in ECB mode with PKCS#7 padding; the key must be 16 bytes.
Bytes AesEcbEncrypt(ByteView key, ByteView plain);
// Throws CryptoError on a wrong key, a length that is not whole blocks or bad padding.
Bytes AesEcbDecrypt(ByteView key, ByteView cipher);

std::string Base64Encode(ByteView data);
// Standard alphabet with padding; white space is skipped. Throws CryptoError on bad text.
Bytes Base64Decode(std::string_view text);

std::string ToHex(ByteView data, bool upperCase = false);
template <std::size_t N>
std::string ToHex(const std::array<std::uint8_t, N>& digest, bool upperCase = false) {
  return ToHex(ByteView(digest.data(), N), upperCase);
}

// Bytes from the operating system's strong random source.
Bytes RandomBytes(std::size_t count);

}  // namespace Platform::Crypto
