// The release signing key. It lives outside the repository: PEM text in REZ2_SIGNING_KEY, or a
// PEM file named by --signing-key or REZ2_SIGNING_KEY_FILE that only its owner can read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Rez2Pack {

class Args;

extern const char* const KeygenHelp;
int Keygen(const std::vector<std::string>& argv);

// The PEM text of the signing key; none when no key is given. Throws UsageError when the file
// cannot be read or others may read it.
std::optional<std::string> SigningKeyPem(const Args& args);

}  // namespace Rez2Pack
