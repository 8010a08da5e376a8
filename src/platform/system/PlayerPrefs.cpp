#include "platform/system/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/system/Log.h"
#include "platform/system/PrefsSqlite.h"

namespace Platform {
namespace {

using PrefsSqlite::Connect;
using PrefsSqlite::FaultOf;

enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " value)";

struct PrefsState {
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  bool readOnly = false;
  sqlite3* copy = nullptr;  // the connection CopyTo keeps to its copy
  std::string copyPath;
  std::vector<uint64_t> open;    // savepoints of the open PrefsTransaction scopes, outermost first
  uint64_t nextTransaction = 0;  // ids are never reused, so a stale scope cannot match
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

std::string SavepointSql(const char* verb, uint64_t id) {
  return verb + std::string("prefs_tx") + std::to_string(id);
}

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  if (!db) throw PrefsError("PlayerPrefs: " + what + ": out of memory");
  throw PrefsError("PlayerPrefs: " + what + ": " + sqlite3_errmsg(db),
                   FaultOf(sqlite3_extended_errcode(db), sqlite3_system_errno(db)));
}

sqlite3* Db() {
  sqlite3* db = State().db;
  if (!db) throw std::logic_error("PlayerPrefs: no database is open (call Open first)");
  return db;
}

void Exec(sqlite3* db, const char* sql, const char* what) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, what);
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
    Fail(db, "not a preferences database");
  return stmt;
}

// Resets a cached statement however the step ends.
class Use {
 public:
  explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~Use() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  sqlite3_stmt* operator*() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_;
};

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty view still means the empty text.
  const char* data = text.data() ? text.data() : "";
  if (sqlite3_bind_text64(stmt, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
      SQLITE_OK)
    Fail(sqlite3_db_handle(stmt), "cannot bind a value");
}

void Step(sqlite3_stmt* stmt, const char* what) {
  if (sqlite3_step(stmt) != SQLITE_DONE) Fail(sqlite3_db_handle(stmt), what);
}

// Runs `read` on the stored row when `key` holds a value of `type`.
template <class Read>
bool Lookup(std::string_view key, ValueType type, Read read) {
  Db();
  Use use(State().get);
  BindText(*use, 1, key);
  const int rc = sqlite3_step(*use);
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) Fail(State().db, "cannot read a preference");
  if (sqlite3_column_int(*use, 0) != type) return false;
  read(*use);
  return true;
}

template <class Bind>
void Store(std::string_view key, ValueType type, Bind bind) {
  Db();
  Use use(State().set);
  BindText(*use, 1, key);
  sqlite3_bind_int(*use, 2, type);
  bind(*use);
  Step(*use, "cannot write a preference");
}

// How a database is opened: read-write (made when missing), or for reading only.
enum class Access { ReadWrite, ReadOnly };

// A file name as an SQLite URI, so that a read-only open can pass parameters.
std::string FileUri(const std::string& path, const char* parameters) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?" + parameters;
}

// A read-only connection that can read now: a write-ahead-log database in a folder that
// cannot be written (or on a full disk) cannot make its shared-memory file, so it is then
// read as an unchanging file (what its log holds beyond the file is not seen).
sqlite3* ConnectReadOnly(const std::string& path) {
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  for (const char* parameters : {"mode=ro", "immutable=1"}) {
    sqlite3* db = nullptr;
    try {
      db = Connect(FileUri(path, parameters), flags);
      Exec(db, "SELECT count(*) FROM sqlite_master", ("cannot read " + path).c_str());
      return db;
    } catch (const PrefsError&) {
      sqlite3_close(db);
      if (std::string(parameters) == "immutable=1") throw;
    }
  }
  throw PrefsError("PlayerPrefs: cannot open " + path, PrefsFault::CannotOpen);
}

void OpenDatabase(const std::string& name, Access access) {
  PlayerPrefs::Close();
  sqlite3* db = nullptr;
  if (access == Access::ReadWrite || name == ":memory:")
    db = Connect(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  else
    db = ConnectReadOnly(name);
  PrefsState& s = State();
  try {
    if (access == Access::ReadWrite) {
      // WAL with FULL sync: a write that returned survives a killed process or a power cut.
      Exec(db, "PRAGMA journal_mode=WAL", ("cannot open " + name).c_str());
      Exec(db, "PRAGMA synchronous=FULL", "cannot set synchronous mode");
      Exec(db, kSchema, "cannot create the table");
    } else if (name == ":memory:") {
      Exec(db, kSchema, "cannot create the table");
      Exec(db, "PRAGMA query_only=1", "cannot refuse writes");
    }
    s.get = Prepare(db, "SELECT type, value FROM prefs WHERE key = ?1");
    s.set = Prepare(db,
                    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    s.remove = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    s.removeAll = Prepare(db, "DELETE FROM prefs");
  } catch (...) {
    for (sqlite3_stmt* stmt : {s.get, s.set, s.remove, s.removeAll}) sqlite3_finalize(stmt);
    s.get = s.set = s.remove = s.removeAll = nullptr;
    sqlite3_close(db);
    throw;
  }
  s.db = db;
  s.readOnly = access == Access::ReadOnly || sqlite3_db_readonly(db, "main") == 1;
  s.open.clear();
}

}  // namespace

std::string Describe(PrefsFault fault) {
  switch (fault) {
    case PrefsFault::ReadOnly: return "the data folder is read-only";
    case PrefsFault::Full: return "the disk is full";
    case PrefsFault::Busy: return "the save file is in use by another program";
    case PrefsFault::Damaged: return "the save file is damaged";
    case PrefsFault::CannotOpen: return "the save file cannot be opened";
    case PrefsFault::Other: break;
  }
  return "the save file cannot be written";
}

void PlayerPrefs::Open(const std::filesystem::path& path) {
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
      throw PrefsError("PlayerPrefs: cannot make the folder " + path.parent_path().string() +
                       ": " + ec.message(), FaultOf(SQLITE_CANTOPEN, ec.value()));
  }
  OpenDatabase(path.string(), Access::ReadWrite);
}

void PlayerPrefs::OpenReadOnly(const std::filesystem::path& path) {
  std::error_code ec;
  OpenDatabase(std::filesystem::exists(path, ec) ? path.string() : ":memory:", Access::ReadOnly);
}

void PlayerPrefs::OpenInMemory() { OpenDatabase(":memory:", Access::ReadWrite); }

void PlayerPrefs::Close() {
  PrefsState& s = State();
  if (!s.db) return;
  for (sqlite3_stmt* stmt : {s.get, s.set, s.remove, s.removeAll}) sqlite3_finalize(stmt);
  if (s.copy) sqlite3_close(s.copy);
  s.copy = nullptr;
  s.copyPath.clear();
  // Closing with a transaction open rolls it back.
  sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.readOnly = false;
  s.get = s.set = s.remove = s.removeAll = nullptr;
  s.open.clear();
}

bool PlayerPrefs::IsOpen() { return State().db != nullptr; }

bool PlayerPrefs::IsReadOnly() { return State().db && State().readOnly; }

std::string PlayerPrefs::IntegrityProblem() { return PrefsSqlite::IntegrityProblem(Db()); }

void PlayerPrefs::CopyTo(const std::filesystem::path& file) {
  sqlite3* db = Db();
  PrefsState& s = State();
  if (s.copy && s.copyPath != file.string()) {
    sqlite3_close(s.copy);
    s.copy = nullptr;
  }
  if (!s.copy) {
    sqlite3* copy = Connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    try {
      // A copy taken after each save: a crash may cost it its latest pages, never its wholeness.
      Exec(copy, "PRAGMA journal_mode=WAL", ("cannot open " + file.string()).c_str());
      Exec(copy, "PRAGMA synchronous=NORMAL", "cannot set synchronous mode");
    } catch (...) {
      sqlite3_close(copy);
      throw;
    }
    s.copy = copy;
    s.copyPath = file.string();
  }
  PrefsSqlite::Backup(db, s.copy);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  int value = defaultValue;
  Lookup(key, kInt, [&](sqlite3_stmt* row) {
    const sqlite3_int64 v = sqlite3_column_int64(row, 1);
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
      value = static_cast<int>(v);
  });
  return value;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  float value = defaultValue;
  Lookup(key, kFloat, [&](sqlite3_stmt* row) {
    // SQLite keeps NaN as NULL.
    value = sqlite3_column_type(row, 1) == SQLITE_NULL
                ? std::numeric_limits<float>::quiet_NaN()
                : static_cast<float>(sqlite3_column_double(row, 1));
  });
  return value;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::string value(defaultValue);
  Lookup(key, kString, [&](sqlite3_stmt* row) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
    value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 1)));
  });
  return value;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Store(key, kInt, [&](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Store(key, kFloat, [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, value); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store(key, kString, [&](sqlite3_stmt* stmt) { BindText(stmt, 3, value); });
}

bool PlayerPrefs::HasKey(std::string_view key) {
  Db();
  Use use(State().get);
  BindText(*use, 1, key);
  const int rc = sqlite3_step(*use);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(State().db, "cannot read a preference");
  return rc == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Db();
  Use use(State().remove);
  BindText(*use, 1, key);
  Step(*use, "cannot delete a preference");
}

void PlayerPrefs::DeleteAll() {
  Db();
  Use use(State().removeAll);
  Step(*use, "cannot delete the preferences");
}

void PlayerPrefs::Save() {
  sqlite3* db = Db();
  if (!State().open.empty()) return;
  // A passive checkpoint never waits for readers; what it cannot fold in stays in the log.
  sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

PrefsTransaction::PrefsTransaction() {
  sqlite3* db = Db();
  PrefsState& s = State();
  const uint64_t id = ++s.nextTransaction;
  Exec(db, SavepointSql("SAVEPOINT ", id).c_str(), "cannot begin a transaction");
  s.open.push_back(id);
  id_ = id;
}

PrefsTransaction::~PrefsTransaction() {
  try {
    Rollback();
  } catch (const std::exception& e) {
    Log::Error("PlayerPrefs: rollback failed: {}", e.what());
  }
}

bool PrefsTransaction::IsActive() const {
  const std::vector<uint64_t>& open = State().open;
  return !ended_ && std::find(open.begin(), open.end(), id_) != open.end();
}

void PrefsTransaction::Commit() {
  if (ended_) throw std::logic_error("PrefsTransaction: already ended");
  PrefsState& s = State();
  const auto it = std::find(s.open.begin(), s.open.end(), id_);
  if (it == s.open.end()) {
    ended_ = true;
    throw PrefsError("PrefsTransaction: rolled back before commit (closed or outer rollback)");
  }
  if (it + 1 != s.open.end())
    throw std::logic_error("PrefsTransaction: an inner transaction is still open");
  // Releasing the outermost savepoint commits. If that fails the scope stays open and rolls
  // back when it ends.
  Exec(s.db, SavepointSql("RELEASE ", id_).c_str(), "cannot commit a transaction");
  s.open.pop_back();
  ended_ = true;
}

void PrefsTransaction::Rollback() {
  if (ended_) return;
  ended_ = true;
  PrefsState& s = State();
  const auto it = std::find(s.open.begin(), s.open.end(), id_);
  if (it == s.open.end()) return;  // already undone by Close or an outer rollback
  // Rolling back to this savepoint also discards every savepoint opened after it.
  s.open.erase(it, s.open.end());
  const std::string sql = SavepointSql("ROLLBACK TO ", id_) + ";" + SavepointSql("RELEASE ", id_);
  if (sqlite3_exec(s.db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(s.db);
    // Leave no transaction half open.
    if (!sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    s.open.clear();
    throw PrefsError("PrefsTransaction: rollback failed: " + message);
  }
}

}  // namespace Platform
