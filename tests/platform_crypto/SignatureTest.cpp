#include <gtest/gtest.h>

#include "platform/crypto/Signature.h"

namespace {

using namespace Platform::Crypto;

Bytes FromHex(const std::string& hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// RFC 8032, section 7.1, test 1: the seed as a PKCS#8 key.
std::string Rfc8032Test1Pem() {
  const Bytes der = FromHex("302e020100300506032b657004220420"
                            "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
  return "-----BEGIN PRIVATE KEY-----\n" + Base64Encode(der) + "\n-----END PRIVATE KEY-----\n";
}

TEST(Signature, MatchesThePublishedVectorAndRefusesAnyChange) {
  const std::string pem = Rfc8032Test1Pem();
  EXPECT_EQ(ToHex(Ed25519PublicKeyOf(pem)), "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  const Bytes signature = Ed25519Sign(pem, {});
  EXPECT_EQ(ToHex(signature),
            "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
  const Bytes publicKey = Ed25519PublicKeyOf(pem);
  EXPECT_TRUE(Ed25519Verify(publicKey, {}, signature));

  const std::string message = "{\"a\":\"1\"}";
  const Bytes signed_ = Ed25519Sign(pem, View(message));
  EXPECT_TRUE(Ed25519Verify(publicKey, View(message), signed_));
  EXPECT_FALSE(Ed25519Verify(publicKey, View("{\"a\":\"2\"}"), signed_));
  Bytes flipped = signed_;
  flipped[10] ^= 1;
  EXPECT_FALSE(Ed25519Verify(publicKey, View(message), flipped));
  EXPECT_FALSE(Ed25519Verify(Ed25519PublicKeyOf(Ed25519GenerateKeyPem()), View(message), signed_));
  EXPECT_FALSE(Ed25519Verify(publicKey, View(message), Bytes(63)));
  EXPECT_THROW(Ed25519Sign("not a key", View(message)), CryptoError);
}

}  // namespace
