/*
 * Checks a manifest's Ed25519 signature against the configured public key, and a file's bytes
 * against its manifest value. Key and signature are hexadecimal text, trimmed of white space and
 * decoded by FromHex before use.
 */
#include "launcher/Rez2ReleaseSignature.h"

#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "platform/crypto/Signature.h"
#include "platform/system/Settings.h"

namespace Rez2 {
namespace {

// Accepts both letter cases. An odd length or any other character gives none, while empty text
// gives empty bytes.
std::optional<Bytes> FromHex(const std::string& text) {
  if (text.size() % 2) return std::nullopt;
  Bytes out;
  out.reserve(text.size() / 2);
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The first digit is the high half: "4f" becomes 4 * 16 + 15 = 79.
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return out;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string Rez2ReleaseSignature::SignatureName() { return Rez2LoadAB2Config::Manifest() + ".sig"; }

std::optional<Bytes> Rez2ReleaseSignature::PublicKey() {
  const std::string text = Trimmed(Platform::Settings::GetString("releasePublicKey", ""));
  // A missing or blank setting gives none, whereas a malformed one throws below, so a mistyped key
  // is not taken for an absent one.
  if (text.empty()) return std::nullopt;
  auto key = FromHex(text);
  if (!key || key->size() != 32) throw Rez2Error("setting releasePublicKey must be 64 hex digits (an Ed25519 public key)");
  return key;
}

std::string Rez2ReleaseSignature::SignatureText(const Bytes& signature) {
  // The closing line break does no harm on reading, because Verify trims the text.
  return Platform::Crypto::ToHex(Platform::Crypto::ByteView(signature)) + "\n";
}

bool Rez2ReleaseSignature::Verify(const Bytes& publicKey, const std::string& manifestBody, const std::string& signatureText) {
  // Text that is not hexadecimal makes the result false without calling the verifier.
  const auto signature = FromHex(Trimmed(signatureText));
  return signature && Platform::Crypto::Ed25519Verify(publicKey, Platform::Crypto::View(manifestBody), *signature);
}

bool MatchesManifestValue(const std::string& value, const Bytes& body) {
  // A SHA-256 has 32 bytes and so 64 digits; a value of another length is refused before the body
  // is hashed. The comparison is exact, letter case included.
  return value.size() == 64 && Platform::Crypto::ToHex(Platform::Crypto::Sha256(body)) == value;
}

}  // namespace Rez2
