/*
 * Creates the private key that signs releases and finds it again for a later command. Keygen
 * writes the PEM so that only its owner can read it and prints just the public half. SigningKeyPem
 * takes the text from the environment or from a file, and holds a file to the same owner-only
 * rule.
 */
#include "Keys.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Args.h"
#include "Files.h"
#include "platform/crypto/Signature.h"

namespace Rez2Pack {
namespace fs = std::filesystem;

const char* const KeygenHelp =
    "rez2pack keygen --out FILE\n"
    "  Makes a fresh Ed25519 release signing key in FILE (PEM, readable by its owner only; an\n"
    "  existing file is not replaced) and prints its public key: 64 hex digits for the setting\n"
    "  releasePublicKey. Keep the key out of the repository.";

int Keygen(const std::vector<std::string>& argv) {
  Args args(argv, {"--out"}, {});
  args.ExpectPositionals(0, 0, "no positional arguments");
  const fs::path out = args.Value("--out");
  if (fs::exists(out)) throw UsageError(out.string() + " exists; a signing key is never replaced");
  const std::string pem = Platform::Crypto::Ed25519GenerateKeyPem();
  if (out.has_parent_path()) fs::create_directories(out.parent_path());
  {
    // The mask drops group and other bits as the file is created, so the key is owner-only before
    // its first byte. It is process-wide, hence put back at once.
    const mode_t old = ::umask(077);
    std::ofstream file(out, std::ios::binary);
    ::umask(old);
    file << pem;
    if (!file.flush()) throw std::runtime_error("cannot write " + out.string());
  }
  fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  std::cout << Platform::Crypto::ToHex(Platform::Crypto::ByteView(Platform::Crypto::Ed25519PublicKeyOf(pem))) << "\n";
  return 0;
}

std::optional<std::string> SigningKeyPem(const Args& args) {
  // A non-empty --signing-key wins over both variables, and a non-empty REZ2_SIGNING_KEY wins over
  // REZ2_SIGNING_KEY_FILE.
  if (const char* text = std::getenv("REZ2_SIGNING_KEY"); text && *text && !args.Has("--signing-key")) return std::string(text);
  std::string path = args.Value("--signing-key", "");
  if (path.empty())
    if (const char* env = std::getenv("REZ2_SIGNING_KEY_FILE")) path = env;
  if (path.empty()) return std::nullopt;
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) throw UsageError("signing key " + path + " cannot be read");
  // One group or other bit is enough to refuse the file: mode 0640 leaves 040 here and fails, 0600
  // leaves 0 and passes.
  if (st.st_mode & (S_IRWXG | S_IRWXO))
    throw UsageError("signing key " + path + " may be read by others; make it owner-only (chmod 600)");
  return ReadText(path);
}

}  // namespace Rez2Pack
