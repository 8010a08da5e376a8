// Ed25519 signatures (OpenSSL EVP): keys as raw bytes or PEM, signing and checking.
#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/Crypto.h"

namespace Platform::Crypto {

// A fresh private key as PKCS#8 PEM text.
std::string Ed25519GenerateKeyPem();
// The 32 raw bytes of the public key of a PEM private key; throws CryptoError on bad text.
Bytes Ed25519PublicKeyOf(std::string_view privateKeyPem);
// The 64-byte signature of `message`; throws CryptoError on a bad key.
Bytes Ed25519Sign(std::string_view privateKeyPem, ByteView message);
// True only when `signature` is a valid signature of `message` under the 32-byte public key.
bool Ed25519Verify(ByteView publicKey, ByteView message, ByteView signature);

}  // namespace Platform::Crypto
