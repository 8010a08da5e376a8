/*
 * Makes Ed25519 keys and uses them to sign and check messages through OpenSSL. Private keys travel
 * as PEM text and are parsed again on each call, while public keys and signatures are raw bytes of
 * fixed length. Key creation, public key extraction and signing throw CryptoError on failure,
 * whereas verification answers false.
 */
#include "platform/crypto/Signature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace Platform::Crypto {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Key ReadPrivateKey(std::string_view pem) {
  // The BIO reads the caller's text in place, so the view must stay valid until the key is parsed.
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
  if (!bio) throw CryptoError("cannot read the key");
  Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
  // PEM can hold other kinds of key. Refusing them here lets the callers count on a 32-byte public
  // key and a 64-byte signature.
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_ED25519) throw CryptoError("not an Ed25519 private key (PEM)");
  return key;
}

}  // namespace

std::string Ed25519GenerateKeyPem() {
  EVP_PKEY* raw = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
  if (!raw) throw CryptoError("cannot make an Ed25519 key");
  Key key(raw, &EVP_PKEY_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  // No cipher or passphrase is given, so the PEM text is unencrypted, as ReadPrivateKey supplies
  // no passphrase when it reads one back.
  if (!bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
    throw CryptoError("cannot write the key");
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  // The data pointer belongs to the BIO, so the text is copied before the BIO is freed on return.
  return std::string(data, static_cast<std::size_t>(size));
}

Bytes Ed25519PublicKeyOf(std::string_view privateKeyPem) {
  Key key = ReadPrivateKey(privateKeyPem);
  Bytes out(32);
  std::size_t size = out.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), out.data(), &size) != 1 || size != 32)
    throw CryptoError("cannot take the public key");
  return out;
}

Bytes Ed25519Sign(std::string_view privateKeyPem, ByteView message) {
  Key key = ReadPrivateKey(privateKeyPem);
  Context ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  Bytes out(64);
  std::size_t size = out.size();
  // Ed25519 hashes the message itself, so the digest argument must be null and the whole message
  // goes in with one call; there is no update step.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), out.data(), &size, message.data(), message.size()) != 1 || size != 64)
    throw CryptoError("cannot sign");
  return out;
}

bool Ed25519Verify(ByteView publicKey, ByteView message, ByteView signature) {
  // A key or signature of the wrong length is simply not valid, and is answered before any OpenSSL
  // object is made.
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()), &EVP_PKEY_free);
  Context ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // The comparison with 1 matters: OpenSSL returns 0 for a mismatch but may return a negative
  // number for other errors, which would convert to true.
  return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

}  // namespace Platform::Crypto
