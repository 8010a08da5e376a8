// A disk that fills up on demand: while it lives, SQLite's default file layer is wrapped so
// that, once Fill() is called, every write to a file fails as on a full disk (SQLITE_FULL)
// until Free(). Databases opened before the object existed keep the plain layer.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace TestSupport {

// SQLite keeps pointers to vfs_ and methods_, which live inside this object, so a database opened
// through it must be closed before it is destroyed. That is also why it cannot be copied.
class FaultyDisk {
 public:
  FaultyDisk() {
    real_ = sqlite3_vfs_find(nullptr);
    if (!real_) throw std::runtime_error("FaultyDisk: no default file layer");
    vfs_ = *real_;
    vfs_.zName = "faulty-disk";
    // SQLite allocates szOsFile bytes for a file handle, so the size must cover our header plus
    // whatever the real layer needs behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    methods_ = {};
    // The 1 makes this layer the default, so code that opens a database without naming a layer
    // goes through it.
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("FaultyDisk: cannot register");
  }
  // Registering real_ again with 1 adds no second entry; it makes the real layer the default for
  // databases opened later.
  ~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  void Fill() { full_ = true; }
  void Free() { full_ = false; }

 private:
  // Our header, then the real layer's file.
  struct File {
    // Must stay the first member: SQLite hands back a plain sqlite3_file pointer, and Of() casts
    // it to File.
    sqlite3_file base;
    FaultyDisk* disk;
    // The real file starts at the first byte after this header, in the room szOsFile reserved.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* disk = static_cast<FaultyDisk*>(vfs->pAppData);
    File* f = Of(file);
    // Leaves base.pMethods null until the real open succeeds; SQLite calls xClose only on a handle
    // whose pMethods is set.
    std::memset(f, 0, sizeof(File));
    f->disk = disk;
    // The real layer gets its own real_, not vfs, because the pAppData in vfs points to this
    // object.
    const int rc = disk->real_->xOpen(disk->real_, name, f->Real(), flags, outFlags);
    if (rc != SQLITE_OK || !f->Real()->pMethods) return rc;
    disk->Wrap(f->Real()->pMethods);
    f->base.pMethods = &disk->methods_;
    return SQLITE_OK;
  }

  // Every call goes to the real file; writes, truncation and growth fail while the disk is full.
  void Wrap(const sqlite3_io_methods* real) {
    // The table is filled on the first successful open and shared by later files. Each entry looks
    // up the method through the file's own pMethods, so files with different real tables still
    // reach the right one.
    if (methods_.iVersion) return;
    // Copying keeps the real iVersion, which tells SQLite whether it may use the shared-memory and
    // fetch entries set below.
    methods_ = *real;
    methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Of(f)->Real()); };
    methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Of(f)->Real(), b, n, o); };
    // full_ is read at the time of the write, so Fill() and Free() also act on files that are
    // already open.
    methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      return Of(f)->disk->full_ ? SQLITE_FULL : Real(f)->pMethods->xWrite(Of(f)->Real(), b, n, o);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Of(f)->Real(), size); };
    methods_.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Of(f)->Real(), flags); };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Of(f)->Real(), size); };
    methods_.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Of(f)->Real(), level); };
    methods_.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Of(f)->Real(), level); };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Of(f)->Real(), out); };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Of(f)->Real(), op, arg); };
    methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Of(f)->Real()); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Of(f)->Real()); };
    methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Real(f)->pMethods->xShmMap(Of(f)->Real(), page, size, extend, out);
    };
    methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Of(f)->Real(), offset, n, flags); };
    methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Of(f)->Real()); };
    methods_.xShmUnmap = [](sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Of(f)->Real(), del); };
    methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) { return Real(f)->pMethods->xFetch(Of(f)->Real(), o, n, out); };
    methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Of(f)->Real(), o, p); };
  }
  static sqlite3_file* Real(sqlite3_file* f) { return Of(f)->Real(); }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  bool full_ = false;
};

}  // namespace TestSupport
