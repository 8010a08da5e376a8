/*
 * Wraps the raw SQLite C calls so that failures to connect or copy surface as a PrefsError.
 * Connect and Backup build that error from SQLite's message, and FaultOf turns the result code and
 * errno into the fault it carries. IntegrityProblem instead returns its findings as text,
 * including a failure of the check itself.
 */
#include "platform/system/PrefsSqlite.h"

#include <cerrno>

namespace Platform::PrefsSqlite {

PrefsFault FaultOf(int code, int systemErrno) {
  // The errno is looked at first because it is more specific: a general I/O error code with ENOSPC
  // becomes Full.
  switch (systemErrno) {
    case ENOSPC:
    case EDQUOT: return PrefsFault::Full;
    case EROFS:
    case EACCES:
    case EPERM: return PrefsFault::ReadOnly;
    default: break;
  }
  // Extended codes keep the primary code in the low byte: 1032 & 0xff is 8, SQLITE_READONLY.
  switch (code & 0xff) {
    case SQLITE_READONLY: return PrefsFault::ReadOnly;
    case SQLITE_FULL: return PrefsFault::Full;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return PrefsFault::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return PrefsFault::Damaged;
    case SQLITE_CANTOPEN: return PrefsFault::CannotOpen;
    default: return PrefsFault::Other;
  }
}

sqlite3* Connect(const std::string& name, int flags) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, so the message and codes are copied
    // out before it is closed.
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    const PrefsFault fault =
        db ? FaultOf(sqlite3_extended_errcode(db), sqlite3_system_errno(db)) : PrefsFault::Other;
    sqlite3_close(db);
    throw PrefsError("PlayerPrefs: cannot open " + name + ": " + message, fault);
  }
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  sqlite3_extended_result_codes(db, 1);
  return db;
}

std::string IntegrityProblem(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(8)", -1, &stmt, nullptr) != SQLITE_OK)
    return sqlite3_errmsg(db);
  std::string found;
  const auto add = [&found](std::string text) {
    for (char& c : text)
      if (c == '\n') c = ' ';  // one line in the log
    found += (found.empty() ? "" : "; ") + text;
  };
  int rc;
  // A whole database yields the single row "ok"; otherwise there is one row per problem, at most
  // 8.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!line || std::string(line) != "ok") add(line ? line : "no answer");
  }
  if (rc != SQLITE_DONE) add(sqlite3_errmsg(db));
  sqlite3_finalize(stmt);
  return found;
}

void Backup(sqlite3* from, sqlite3* to) {
  int rc = SQLITE_NOMEM;
  if (sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main")) {
    // One step copies every page inside one transaction of the copy.
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
  } else {
    // A failed init leaves its error on the destination connection.
    rc = sqlite3_extended_errcode(to);
  }
  if (rc != SQLITE_DONE) {
    const char* name = sqlite3_db_filename(to, "main");
    throw PrefsError(std::string("PlayerPrefs: cannot copy to ") + (name ? name : "a database") + ": " +
                         sqlite3_errstr(rc),
                     FaultOf(rc, sqlite3_system_errno(to)));
  }
}

}  // namespace Platform::PrefsSqlite
