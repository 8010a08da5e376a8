/*
 * Creates the target's parent folder, then renames; one error code serves both steps, so a failed
 * first step skips the rename.
 */
#include "platform/system/FileMove.h"

#include "platform/system/AtomicFile.h"

namespace Platform {

void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::create_directories(to.parent_path(), ec);
  if (!ec) std::filesystem::rename(from, to, ec);
  if (ec) throw FileWriteError("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
}

}  // namespace Platform
