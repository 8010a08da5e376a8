#include "platform/system/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/system/Log.h"

namespace Platform {
namespace {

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
  throw PrefsError("PlayerPrefs: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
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

void OpenDatabase(const std::string& name) {
  PlayerPrefs::Close();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw PrefsError("PlayerPrefs: cannot open " + name + ": " + message);
  }
  PrefsState& s = State();
  try {
    sqlite3_busy_timeout(db, 5000);
    sqlite3_extended_result_codes(db, 1);
    // WAL with FULL sync: a write that returned survives a killed process or a power cut.
    Exec(db, "PRAGMA journal_mode=WAL", ("cannot open " + name).c_str());
    Exec(db, "PRAGMA synchronous=FULL", "cannot set synchronous mode");
    Exec(db, kSchema, "cannot create the table");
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
  s.open.clear();
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& path) {
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec)
      throw PrefsError("PlayerPrefs: cannot make the folder " + path.parent_path().string() +
                       ": " + ec.message());
  }
  OpenDatabase(path.string());
}

void PlayerPrefs::OpenInMemory() { OpenDatabase(":memory:"); }

void PlayerPrefs::Close() {
  PrefsState& s = State();
  if (!s.db) return;
  for (sqlite3_stmt* stmt : {s.get, s.set, s.remove, s.removeAll}) sqlite3_finalize(stmt);
  // Closing with a transaction open rolls it back.
  sqlite3_close_v2(s.db);
  s.db = nullptr;
  s.get = s.set = s.remove = s.removeAll = nullptr;
  s.open.clear();
}

bool PlayerPrefs::IsOpen() { return State().db != nullptr; }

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
