// Reads and writes one record's JSON text under its preference key. A stored text that is
// not a JSON object, or has members of the wrong type, is first copied to a backup key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/save/RecordJson.h"
#include "platform/system/PlayerPrefs.h"

namespace BINGO::RecordStore {

// The key the unreadable text under `key` is copied to: "<key>.backup", then
// "<key>.backup.2", ... so an older copy is never replaced.
std::string BackupKey(std::string_view key);
// Copies `text` to a fresh backup key and reports it; returns that key.
std::string KeepBackup(std::string_view key, const std::string& text, std::string_view why);

// Reads the record stored under `key` into `record`. Returns false when nothing usable is
// stored (no key, empty text or a text that is not a JSON object); the caller then makes the
// record from its defaults.
template <class T>
bool Load(std::string_view key, T& record) {
  const std::string text = Platform::PlayerPrefs::GetString(key);
  if (text.empty()) return false;
  const RecordJsonValue json = RecordJsonValue::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    KeepBackup(key, text, "is not a JSON object; the record starts from its defaults");
    return false;
  }
  std::vector<std::string> problems;
  RecordReader reader(json, problems);
  record.VisitFields(reader);
  if (!problems.empty()) {
    std::string members;
    for (const auto& p : problems) members += (members.empty() ? "" : ", ") + p;
    KeepBackup(key, text, "has members of the wrong type (" + members + "); they keep their values");
  }
  return true;
}

template <class T>
void Store(std::string_view key, const T& record) {
  Platform::PlayerPrefs::SetString(key, WriteRecordText(record));
}

}  // namespace BINGO::RecordStore
