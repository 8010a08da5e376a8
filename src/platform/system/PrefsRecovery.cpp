#include "platform/system/PrefsRecovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/PrefsSqlite.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

struct RecoveryState {
  fs::path file;  // what Open opened read-write; empty otherwise
  std::optional<PrefsOpening> opening;
};

RecoveryState& State() {
  static RecoveryState state;
  return state;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) { return fs::path(file.string() + suffix); }

// "<file>.damaged-20261222-090000", numbered when that name is taken.
fs::path DatedName(const fs::path& file) {
  const DateTime now = Clock::Now();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  fs::path name = WithSuffix(file, std::string(".damaged-") + stamp);
  for (int n = 2; Exists(name); ++n) name = WithSuffix(file, std::string(".damaged-") + stamp + "-" + std::to_string(n));
  return name;
}

// Moves the file and its write-ahead log aside; the shared-memory index is only a cache.
fs::path KeepDamaged(const fs::path& file) {
  const fs::path kept = DatedName(file);
  std::error_code ec;
  fs::rename(file, kept, ec);
  if (ec) throw PrefsError("PlayerPrefs: cannot move the damaged " + file.string() + " aside: " + ec.message());
  if (Exists(WithSuffix(file, "-wal"))) fs::rename(WithSuffix(file, "-wal"), WithSuffix(kept, "-wal"), ec);
  fs::remove(WithSuffix(file, "-shm"), ec);
  return kept;
}

// What is wrong with the copy at `path`; empty when it is a whole database holding preferences.
std::string CopyProblem(const fs::path& path) {
  if (!Exists(path)) return "there is no good copy";
  sqlite3* db = nullptr;
  try {
    // Read-write, so that a copy whose writing was cut off is first rolled back.
    db = PrefsSqlite::Connect(path.string(), SQLITE_OPEN_READWRITE);
    std::string problem = PrefsSqlite::IntegrityProblem(db);
    sqlite3_stmt* count = nullptr;
    if (problem.empty() && sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW) {
      if (sqlite3_column_int64(count, 0) == 0) problem = "the good copy is empty";
    } else if (problem.empty()) {
      problem = std::string("the good copy holds no preferences: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(count);
    sqlite3_close(db);
    return problem;
  } catch (const PrefsError& e) {
    sqlite3_close(db);
    return e.what();
  }
}

void Restore(const fs::path& copy, const fs::path& file) {
  sqlite3* from = nullptr;
  sqlite3* to = nullptr;
  try {
    from = PrefsSqlite::Connect(copy.string(), SQLITE_OPEN_READONLY);
    to = PrefsSqlite::Connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    PrefsSqlite::Backup(from, to);
  } catch (...) {
    sqlite3_close(from);
    sqlite3_close(to);
    throw;
  }
  sqlite3_close(from);
  if (sqlite3_close(to) != SQLITE_OK) throw PrefsError("PlayerPrefs: cannot close the restored " + file.string());
}

// Opens `file` read-write; returns what is wrong with it (empty when it opened whole), or
// throws the PrefsError of a file that cannot be written.
std::string TryOpen(const fs::path& file) {
  try {
    PlayerPrefs::Open(file);
  } catch (const PrefsError& e) {
    switch (e.fault()) {
      case PrefsFault::Damaged:
      case PrefsFault::Other: return e.what();
      default: throw;
    }
  }
  std::string problem = PlayerPrefs::IntegrityProblem();
  if (!problem.empty()) PlayerPrefs::Close();
  return problem;
}

// Opens `path` for reading; returns what is wrong with it (empty when it reads whole).
std::string TryOpenForReading(const fs::path& path) {
  try {
    PlayerPrefs::OpenReadOnly(path);
    return PlayerPrefs::IntegrityProblem();
  } catch (const PrefsError& e) {
    return e.what();
  }
}

PrefsOpening OpenForReading(const fs::path& file, std::string reason) {
  PrefsOpening opening;
  opening.readOnly = true;
  opening.readOnlyReason = std::move(reason);
  const fs::path good = PrefsRecovery::GoodCopyOf(file);
  std::string problem = TryOpenForReading(file);
  if (!Exists(file) && Exists(good)) problem = "the file is missing";
  if (!problem.empty()) {
    // Nothing can be moved aside here; the good copy is read in its place.
    opening.damage = problem;
    opening.restored = Exists(good) && TryOpenForReading(good).empty();
    opening.startedEmpty = !opening.restored;
    if (opening.startedEmpty) PlayerPrefs::OpenReadOnly(fs::path());
  }
  Log::Warn("preferences: {} opened for reading only: {}; nothing can be saved", file.string(),
            opening.readOnlyReason);
  return opening;
}

// Keeps the damaged file aside and puts the last good copy, or an empty database, in its place.
void ReplaceDamaged(const fs::path& file, PrefsOpening& opening) {
  if (Exists(file)) opening.keptAs = KeepDamaged(file);
  const std::string copyProblem = CopyProblem(PrefsRecovery::GoodCopyOf(file));
  if (copyProblem.empty()) {
    Restore(PrefsRecovery::GoodCopyOf(file), file);
    opening.restored = true;
  } else {
    opening.startedEmpty = true;
    opening.damage += " (" + copyProblem + ")";
  }
  if (const std::string problem = TryOpen(file); !problem.empty())
    throw PrefsError("PlayerPrefs: " + file.string() + " is still damaged: " + problem, PrefsFault::Damaged);
  const std::string kept = opening.keptAs.empty() ? "" : "; the damaged file is kept as " + opening.keptAs.string();
  if (opening.restored)
    Log::Warn("preferences: {} was damaged ({}); the last good copy took its place{}", file.string(), opening.damage,
              kept);
  else
    Log::Error("preferences: {} was damaged ({}); they start empty{}", file.string(), opening.damage, kept);
}

}  // namespace

fs::path PrefsRecovery::GoodCopyOf(const fs::path& file) { return WithSuffix(file, ".good"); }

std::string PrefsRecovery::WhyUnwritable(const fs::path& folder) {
  const fs::path probe = folder / ".write-probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    // Enough to need a new block, as a save does.
    char block[4096] = {};
    if (::write(fd, block, sizeof block) != static_cast<ssize_t>(sizeof block) || ::fsync(fd) != 0) error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
  }
  switch (error) {
    case 0: return "";
    case EROFS: return "the data folder is read-only";
    case EACCES:
    case EPERM: return "the data folder may not be written";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case ENOENT: return "the data folder does not exist";
    default: return std::string("the data folder cannot be written (") + std::strerror(error) + ")";
  }
}

PrefsOpening PrefsRecovery::Open(const fs::path& file) {
  RecoveryState& s = State();
  s.file.clear();
  s.opening.reset();
  PlayerPrefs::Close();
  const fs::path good = GoodCopyOf(file);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  fs::create_directories(folder, ec);

  PrefsOpening opening;
  if (std::string why = WhyUnwritable(folder); !why.empty()) {
    opening = OpenForReading(file, std::move(why));
  } else if (!Exists(file) && Exists(good)) {
    opening.damage = "the file is missing";
  } else {
    try {
      opening.damage = TryOpen(file);
    } catch (const PrefsError& e) {
      // The folder takes writes, yet this file does not: read what can be read.
      opening = OpenForReading(file, Describe(e.fault()));
    }
  }
  if (!opening.readOnly) {
    if (!opening.damage.empty()) ReplaceDamaged(file, opening);
    s.file = file;
  }
  s.opening = opening;
  return opening;
}

void PrefsRecovery::KeepGoodCopy() {
  const RecoveryState& s = State();
  if (s.file.empty() || !PlayerPrefs::IsOpen()) return;
  PlayerPrefs::CopyTo(GoodCopyOf(s.file));
}

std::optional<PrefsOpening> PrefsRecovery::TakeOpening() { return std::exchange(State().opening, std::nullopt); }

}  // namespace Platform
