/*
 * Keeps only the hash of each text, under its name. The map sorts by name, so the listing and its
 * digest do not depend on the order of loading.
 */
#include "tables/TablesDigest.h"

#include "platform/crypto/Crypto.h"

namespace BINGO {

namespace Crypto = Platform::Crypto;

void TablesDigest::Add(const std::string& name, std::string_view text) {
  files_[name] = Crypto::ToHex(Crypto::Sha256(Crypto::View(text)));
}

std::string TablesDigest::Listing() const {
  std::string out;
  for (const auto& [name, hex] : files_) out += hex + "  " + name + "\n";
  return out;
}

std::string TablesDigest::Hex() const { return Crypto::ToHex(Crypto::Sha256(Crypto::View(Listing()))); }

}  // namespace BINGO
