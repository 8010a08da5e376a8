// Replacing a file's content in one step: the new bytes go to a temporary file in the same
// folder, are flushed and synced, and the temporary file is renamed over the target. A reader
// (or the next run, after a crash) finds the old content or the new, never a part of it; when
// anything fails the old file stays as it was.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Platform {

class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AtomicFile {
 public:
  // Writes `bytes` to a new temporary file beside `path` (making the folder when it is
  // missing) and syncs it; `path` is not touched yet. Throws FileWriteError naming `path` and
  // the reason, with the temporary file removed.
  AtomicFile(std::filesystem::path path, std::string_view bytes);
  // Removes the temporary file unless Commit() has put it in place.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Renames the temporary file over `path` and syncs the folder. Throws FileWriteError when
  // the rename fails; `path` keeps its old content.
  void Commit();

  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& temporaryPath() const { return temporary_; }

  // Stages and commits: `path` holds exactly `bytes` afterwards, or throws and is unchanged.
  static void Write(const std::filesystem::path& path, std::string_view bytes);
  // Write, unless `path` already holds exactly `bytes` (then nothing is written or synced).
  // True when it wrote.
  static bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes);

 private:
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  bool committed_ = false;
};

}  // namespace Platform
