// One running copy of the program per data folder: the first takes an exclusive lock on
// "<folder>/running.lock" (flock), which the operating system drops when the process ends,
// however it ends. A second copy is refused instead of racing the first one's writes.
#pragma once

#include <filesystem>
#include <string>

namespace Platform {

class DataFolderLock {
 public:
  // Takes the lock for this process. Returns false, with `error` saying why, when another
  // process holds it. A folder where the lock file cannot be made (read-only) is used without
  // the lock: nothing can be written there anyway.
  static bool Acquire(const std::filesystem::path& folder, std::string& error);
  // Drops the lock (also done when the process ends).
  static void Release();
  static bool IsHeld();
};

}  // namespace Platform
