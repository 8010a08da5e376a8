/*
 * Stages new content under a temporary name and swaps it in: the constructor creates, fills and
 * syncs the temporary file, Commit renames it over the target, and the destructor deletes it if no
 * rename succeeded. Write runs these in order; WriteIfChanged first compares the present content
 * through ContentFiles. Failed system calls travel as errno values until they are thrown as
 * FileWriteError.
 */
#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "platform/system/ContentFiles.h"

namespace Platform {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Writes every byte to the new file at `path` and syncs it; the errno of the first failure.
int WriteSynced(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  size_t done = 0;
  // A write may take only part of the bytes, so the loop resumes at `done`: if 4 of 10 are
  // accepted, the next call offers 6 from offset 4. EINTR simply tries again, and a zero return
  // becomes EIO so the loop ends.
  while (error == 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n < 0 && errno != EINTR)
      error = errno;
    else if (n == 0)
      error = EIO;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Makes a rename in `folder` survive a power cut. The rename itself has happened either way,
// so a folder that cannot be synced (some file systems refuse) is not an error.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path path, std::string_view bytes) : path_(std::move(path)) {
  auto fail = [&](const std::string& why) { throw FileWriteError("cannot write " + path_.string() + ": " + why); };
  if (!path_.has_filename()) fail("it names no file");
  const std::filesystem::path folder = path_.parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) fail("cannot make the folder " + folder.string() + ": " + ec.message());

  static std::atomic<unsigned> counter{0};
  temporary_ = path_;
  // The process id separates processes and the atomic counter separates threads and repeated
  // writes: save.json.tmp4242-0, then save.json.tmp4242-1.
  temporary_ += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  // The destructor does not run when a constructor throws, so the temporary file is removed here.
  if (const int error = WriteSynced(temporary_, bytes); error != 0) {
    std::filesystem::remove(temporary_, ec);
    fail(Reason(error));
  }
}

AtomicFile::~AtomicFile() {
  if (committed_) return;
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

void AtomicFile::Commit() {
  if (committed_) return;
  if (::rename(temporary_.c_str(), path_.c_str()) != 0)
    throw FileWriteError("cannot write " + path_.string() + ": cannot put it in place: " + Reason(errno));
  committed_ = true;
  SyncFolder(path_.parent_path());
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  AtomicFile file(path, bytes);
  file.Commit();
}

bool AtomicFile::WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // Different sizes settle the question without reading. A missing or unreadable file falls
  // through to Write.
  if (!ec && size == bytes.size()) {
    const auto old = ContentFiles::TryReadFile(path);
    if (old && *old == bytes) return false;
  }
  Write(path, bytes);
  return true;
}

}  // namespace Platform
