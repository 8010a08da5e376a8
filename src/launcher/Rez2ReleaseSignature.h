// Signed releases: the publisher signs the manifest's bytes with an Ed25519 key and places the
// signature beside it; the game holds the public key in its settings ("releasePublicKey", 64
// hex digits). With a key set, a manifest from a server counts only when its signature
// verifies, and each bundle counts only when it matches that manifest's digest.
#pragma once

#include <optional>
#include <string>

#include "launcher/Rez2AESTool.h"

namespace Rez2 {

class Rez2ReleaseSignature {
 public:
  // The stored name of the signature: the manifest's with ".sig".
  static std::string SignatureName();
  // The 32 key bytes of the setting; none when it is empty or missing. Throws Rez2Error when
  // the setting is not 64 hex digits.
  static std::optional<Bytes> PublicKey();
  // The signature file's text: 128 lower-case hex digits (white space around them allowed).
  static std::string SignatureText(const Bytes& signature);
  static bool Verify(const Bytes& publicKey, const std::string& manifestBody, const std::string& signatureText);
};

// The bundle's body against its manifest value: only the lower-case hex SHA-256 of the exact
// bytes matches; any other value (empty, another form, another digest) does not.
bool MatchesManifestValue(const std::string& value, const Bytes& body);

}  // namespace Rez2
