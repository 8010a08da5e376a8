/*
 * Wraps OpenSSL's digests, HMAC, AES and Base64 in functions that take byte views and return owned
 * values. One-shot digests share a template, both AES directions share a single routine, and file
 * hashing feeds blocks to a digest context instead of loading the file. Library failures become
 * CryptoError, and contexts and files sit in owning pointers, so a throw part-way still releases
 * them.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdio>
#include <memory>

namespace Platform::Crypto {
namespace {

struct MdCtxFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// N must equal the digest's own output size, since OpenSSL writes into the array before the length
// is compared. The callers pair 16 with MD5 and 32 with SHA-256.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* md, ByteView data) {
  std::array<std::uint8_t, N> out{};
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1 || len != N)
    throw CryptoError("digest failed");
  return out;
}

Bytes RunCipher(bool encrypt, ByteView key, ByteView input) {
  if (key.size() != 16) throw CryptoError("AES-128 needs a 16-byte key");
  // Padding makes every cipher text at least one block long, so an empty input is an error when
  // decrypting but valid when encrypting.
  if (!encrypt && (input.empty() || input.size() % 16 != 0))
    throw CryptoError("cipher text is not a whole number of blocks");
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr,
                                encrypt ? 1 : 0) != 1)
    throw CryptoError("cipher set-up failed");
  // PKCS#7 adds 1 to 16 bytes, so one extra block is always enough: 20 bytes encrypt to 32, and 16
  // bytes also to 32.
  Bytes out(input.size() + 16);
  int n = 0, tail = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n, input.data(), static_cast<int>(input.size())) != 1)
    throw CryptoError("cipher failed");
  // The final step writes right after the n bytes already produced. When decrypting, OpenSSL holds
  // the last block back until now to check and strip its padding: 32 bytes of cipher text may give
  // 16 here above and 4 now.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1)
    throw CryptoError(encrypt ? "cipher failed" : "bad padding (wrong key or damaged data)");
  out.resize(static_cast<std::size_t>(n + tail));
  return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

Md5Digest Md5(ByteView data) { return Digest<16>(EVP_md5(), data); }
Sha256Digest Sha256(ByteView data) { return Digest<32>(EVP_sha256(), data); }

Sha256Digest Sha256File(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw CryptoError("cannot open " + path);
  MdCtx ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) throw CryptoError("digest failed");
  std::vector<std::uint8_t> block(1 << 20);
  while (std::size_t got = std::fread(block.data(), 1, block.size(), file.get()))
    if (EVP_DigestUpdate(ctx.get(), block.data(), got) != 1) throw CryptoError("digest failed");
  // fread returns 0 both at the end of the file and on an error; without this test a failed read
  // would yield the digest of only part of the file.
  if (std::ferror(file.get())) throw CryptoError("cannot read " + path);
  Sha256Digest out{};
  unsigned int len = 0;
  if (EVP_DigestFinal_ex(ctx.get(), out.data(), &len) != 1) throw CryptoError("digest failed");
  return out;
}

Sha256Digest HmacSha256(ByteView key, ByteView data) {
  Sha256Digest out{};
  unsigned int len = 0;
  static const std::uint8_t empty = 0;
  // An empty view may carry a null pointer. A real address with length 0 passes an empty key
  // without giving OpenSSL a null one.
  if (!HMAC(EVP_sha256(), key.empty() ? &empty : key.data(), static_cast<int>(key.size()),
            data.data(), data.size(), out.data(), &len) || len != 32)
    throw CryptoError("HMAC failed");
  return out;
}

Bytes AesEcbEncrypt(ByteView key, ByteView plain) { return RunCipher(true, key, plain); }
Bytes AesEcbDecrypt(ByteView key, ByteView cipher) { return RunCipher(false, key, cipher); }

std::string Base64Encode(ByteView data) {
  // Every started group of 3 bytes becomes 4 characters: 5 bytes give 4 * (7 / 3) = 8.
  // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
  std::string out(4 * ((data.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                static_cast<int>(data.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

Bytes Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!IsSpace(c)) clean.push_back(c);
  if (clean.size() % 4 != 0) throw CryptoError("Base64 text length is not a multiple of 4");
  if (clean.empty()) return {};
  // At most two padding characters are counted. The text has at least 4 characters here, so the
  // index stays in range.
  std::size_t pad = 0;
  while (pad < 2 && clean[clean.size() - 1 - pad] == '=') ++pad;
  // The first '=' must belong to the counted padding. In "ab=c" it stands at 2 while the limit is
  // 4, so the text is refused; "====" fails too, with 0 below 2.
  if (clean.find('=') < clean.size() - pad) throw CryptoError("misplaced Base64 padding");
  Bytes out(clean.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                static_cast<int>(clean.size()));
  if (n < 0) throw CryptoError("invalid Base64 text");
  // EVP_DecodeBlock counts padding as decoded zero bytes. "TWE=" returns 3, and taking off one pad
  // leaves the 2 real bytes.
  out.resize(static_cast<std::size_t>(n) - pad);
  return out;
}

std::string ToHex(ByteView data, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out(data.size() * 2, '0');
  for (std::size_t i = 0; i < data.size(); ++i) {
    // The high four bits come first, so 0xAF becomes "af".
    out[2 * i] = digits[data[i] >> 4];
    out[2 * i + 1] = digits[data[i] & 15];
  }
  return out;
}

Bytes RandomBytes(std::size_t count) {
  Bytes out(count);
  // A request for zero bytes returns an empty result without touching the random source.
  if (count && RAND_bytes(out.data(), static_cast<int>(count)) != 1) throw CryptoError("random source failed");
  return out;
}

}  // namespace Platform::Crypto
