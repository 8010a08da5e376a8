// Moving a file or a folder within one file system, making the target's folder first.
#pragma once

#include <filesystem>

namespace Platform {

// Renames `from` to `to`; throws FileWriteError (AtomicFile.h) naming both and the reason.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace Platform
