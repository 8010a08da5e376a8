// The cached and built-in copies of configuration files as the loading sequence uses them:
// checking that a fetched copy deciphers, putting back the older copy when it does not, and
// reading a table's plain text with the built-in copy as the fall-back.
#pragma once

#include <optional>
#include <string>

#include "launcher/Rez2AESTool.h"

namespace BINGO::ConfigCache {

// The cache key of a logical configuration name ("<Config>/<name>.bytes", stored names).
std::string Key(const std::string& name);
// The cached copy's bytes; none when there is none.
std::optional<Rez2::Bytes> Read(const std::string& name);
// The cached copy exists and deciphers to text.
bool Readable(const std::string& name);
// Puts `previous` back as the cached copy, or removes the cached copy when it is none.
void Restore(const std::string& name, const std::optional<Rez2::Bytes>& previous);
// The plain text: of the cached copy (or built-in copy when none is cached); when that does
// not decipher, of the built-in copy. Throws when no copy can be read.
std::string PlainText(const std::string& name);
std::string BuiltInPlainText(const std::string& name);

}  // namespace BINGO::ConfigCache
