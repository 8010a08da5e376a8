// Opens the preferences file so that a damaged file never costs the player everything: after
// each save the caller keeps a last good copy beside the file ("prefs.db.good"); at start a
// file that cannot be opened or fails SQLite's integrity check is kept under a dated name
// ("prefs.db.damaged-20261222-090000") and the last good copy takes its place. A file that
// can be read but not written (a read-only folder, a full disk) is opened for reading.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

struct PrefsOpening {
  bool restored = false;      // the file was damaged or missing; the last good copy replaced it
  bool startedEmpty = false;  // the file was damaged and no good copy could be read
  std::string damage;         // what was wrong with the file (empty when it was whole)
  std::filesystem::path keptAs;  // where the damaged file was kept (empty when none was)
  bool readOnly = false;      // the records can be read but nothing can be written
  std::string readOnlyReason;    // why: "the data folder is read-only", "the disk is full", ...
};

class PrefsRecovery {
 public:
  // Opens `file` as described above and logs what it had to do. Throws PrefsError when
  // nothing at all can be opened.
  static PrefsOpening Open(const std::filesystem::path& file);
  // Copies the open database over the last good copy of the file Open opened. Does nothing
  // when the preferences were opened some other way. Throws PrefsError.
  static void KeepGoodCopy();
  static std::filesystem::path GoodCopyOf(const std::filesystem::path& file);
  // The report of the last Open, handed out once (for telling the player); empty afterwards.
  static std::optional<PrefsOpening> TakeOpening();
  // Why nothing can be written to `folder` now ("the data folder is read-only", "the disk is
  // full", ...), found by writing a small probe file; empty when it can be written.
  static std::string WhyUnwritable(const std::filesystem::path& folder);
};

}  // namespace Platform
