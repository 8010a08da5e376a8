// Whole-file reads and writes of the packing tool. Writes go to a temporary name first and
// are moved into place, so an interrupted run never leaves half a file.
#pragma once

#include <filesystem>
#include <string>

#include "launcher/Rez2AESTool.h"

namespace Rez2Pack {

// Throws UsageError when the file cannot be read.
Rez2::Bytes ReadFile(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);
// Makes the folders; throws std::runtime_error when the file cannot be written.
void WriteFile(const std::filesystem::path& path, const Rez2::Bytes& bytes);
inline Rez2::Bytes FromText(const std::string& s) { return Rez2::Bytes(s.begin(), s.end()); }

}  // namespace Rez2Pack
