/*
 * Moves hashed files and two known folders out of the data folder into a newly made cache folder.
 * It stops if the cache exists, lists what matches, then creates the cache and moves the list. The
 * new folder also marks the job as done, even when nothing matched, so later calls return at once
 * while it exists.
 */
#include "launcher/Rez2CacheMigration.h"

#include <filesystem>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Environment.h"
#include "platform/system/FileMove.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace fs = std::filesystem;
namespace {

// Stored names in the hashed file mode: 32 lower-case hex digits.
bool IsHashedName(const std::string& name) {
  if (name.size() != 32) return false;
  for (char c : name)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

int Rez2CacheMigration::MoveOldCache() {
  const fs::path data = Rez2Environment::PersistentDataPath();
  const fs::path cache = Rez2Environment::CachePath();
  std::error_code ec;
  if (fs::exists(cache, ec)) return 0;
  const std::string configFolder = Rez2AESTool::GetHXFileName("Config");
  int moved = 0;
  // Gathered first, so the moves do not change the directory while it is being walked.
  std::vector<fs::path> old;
  // A data folder that cannot be opened gives an empty range here.
  for (const auto& entry : fs::directory_iterator(data, ec)) {
    const std::string name = entry.path().filename().string();
    const bool file = entry.is_regular_file(ec) && IsHashedName(name);
    const bool folder = entry.is_directory(ec) && (name == configFolder || name == "Icon");
    if (file || folder) old.push_back(entry.path());
  }
  fs::create_directories(cache, ec);
  if (ec) {
    Platform::Log::Error("cannot make the content cache {}: {}", cache.string(), ec.message());
    return 0;
  }
  for (const auto& path : old) {
    // Caught per item, so one failed move does not stop the rest.
    try {
      Platform::MoveFile(path, cache / path.filename());
      ++moved;
    } catch (const Platform::FileWriteError& e) {
      Platform::Log::Error("old cache file not moved (it is fetched again): {}", e.what());
    }
  }
  if (moved) Platform::Log::Info("moved {} files of the old content cache into {}", moved, cache.string());
  return moved;
}

}  // namespace Rez2
