/*
 * Puts a stored text that could not be fully read under a free backup key and logs the outcome, so
 * that a later save does not destroy the only copy.
 */
#include "core/save/RecordStore.h"

#include "platform/system/Log.h"

namespace BINGO::RecordStore {

std::string BackupKey(std::string_view key) {
  std::string candidate = std::string(key) + ".backup";
  // With ".backup" and ".backup.2" taken, the loop ends at ".backup.3".
  for (int n = 2; Platform::PlayerPrefs::HasKey(candidate); ++n)
    candidate = std::string(key) + ".backup." + std::to_string(n);
  return candidate;
}

std::string KeepBackup(std::string_view key, const std::string& text, std::string_view why) {
  const std::string backup = BackupKey(key);
  try {
    Platform::PlayerPrefs::SetString(backup, text);
  } catch (const Platform::PrefsError& e) {
    // A store that takes no writes still loads; the text stays where it is.
    Platform::Log::Error("save store: the record under \"{}\" {}; its text cannot be kept: {}", key, why, e.what());
    // The key is returned even though nothing was written under it, so a result does not prove
    // that a copy exists.
    return backup;
  }
  Platform::Log::Error("save store: the record under \"{}\" {}; its text is kept under \"{}\"",
                       key, why, backup);
  return backup;
}

}  // namespace BINGO::RecordStore
