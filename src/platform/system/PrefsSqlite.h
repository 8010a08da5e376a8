// SQLite helpers that the preferences and their recovery share: connections, faults named
// from SQLite's codes, the integrity check and copying a whole database.
#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/system/PlayerPrefs.h"

namespace Platform::PrefsSqlite {

// Another program holding the file: waiting longer would stall the frame it is written in.
constexpr int kBusyMilliseconds = 250;

// The fault behind an SQLite result code and the operating system's errno of the failure.
PrefsFault FaultOf(int code, int systemErrno);
// Opens `name` with `flags` (extended result codes, the busy timeout); throws PrefsError.
sqlite3* Connect(const std::string& name, int flags);
// What the integrity check finds wrong with `db`; empty when it is whole.
std::string IntegrityProblem(sqlite3* db);
// Copies every committed page of `from` into `to` in one transaction of `to` (SQLite's
// online backup); throws PrefsError, leaving `to` as it was.
void Backup(sqlite3* from, sqlite3* to);

}  // namespace Platform::PrefsSqlite
