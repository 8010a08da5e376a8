// Key/value preferences (int, float, string) in an SQLite database. Every write is committed
// at once, durably, unless a PrefsTransaction is open: then the writes land together when it
// commits, or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// What kind of fault a PrefsError reports, so callers can say why.
enum class PrefsFault {
  Other,
  ReadOnly,   // the file or its folder cannot be written
  Full,       // the disk is full
  Busy,       // another program holds a lock on the file
  Damaged,    // the file is not a (whole) database
  CannotOpen  // the file cannot be opened or made
};

// Why a fault keeps writes from landing, in a few words: "the disk is full".
std::string Describe(PrefsFault fault);

// A database fault: a file that is not a preferences database, a full disk, ...
class PrefsError : public std::runtime_error {
 public:
  explicit PrefsError(const std::string& what, PrefsFault fault = PrefsFault::Other)
      : std::runtime_error(what), fault_(fault) {}
  PrefsFault fault() const { return fault_; }

 private:
  PrefsFault fault_;
};

class PlayerPrefs {
 public:
  // Opens (or creates) the database file, closing any open one first. Throws PrefsError
  // when the file cannot be opened or is not a preferences database; it is left untouched.
  static void Open(const std::filesystem::path& path);
  // Opens the file for reading only (also in a read-only folder, where the write-ahead log
  // cannot be made); a missing file gives an empty database. Every write then throws a
  // PrefsError of PrefsFault::ReadOnly.
  static void OpenReadOnly(const std::filesystem::path& path);
  // A fresh database that lives until Close (for tests).
  static void OpenInMemory();
  // Closes the database; an open transaction is rolled back.
  static void Close();
  static bool IsOpen();
  static bool IsReadOnly();
  // What SQLite's integrity check finds wrong with the open database; empty when it is whole.
  static std::string IntegrityProblem();
  // Writes a copy of the open database (committed writes only) to `file` in one transaction,
  // replacing the previous copy; when this fails the previous copy stays whole. The copy is
  // kept open until Close. Throws PrefsError.
  static void CopyTo(const std::filesystem::path& file);

  // A key stored with another type reads as the default. All operations throw
  // std::logic_error when no database is open, PrefsError on a database fault.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes are already on disk when they return; Save folds the write-ahead log into the
  // main file. Inside a transaction it does nothing.
  static void Save();

 private:
  friend class PrefsTransaction;
};

// Groups writes: `PrefsTransaction tx; ...; tx.Commit();`. Destroyed without Commit it rolls
// back every write made since it began. Scopes nest: an inner commit lands with the outer
// one; rolling back an outer scope (or closing the database) also undoes the inner ones.
class PrefsTransaction {
 public:
  PrefsTransaction();
  ~PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

  // Throws std::logic_error while an inner scope is open or after the scope ended, and
  // PrefsError when the writes cannot land (they were rolled back, or the commit failed).
  void Commit();
  void Rollback();
  bool IsActive() const;

 private:
  uint64_t id_ = 0;
  bool ended_ = false;
};

}  // namespace Platform
