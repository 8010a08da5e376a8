#include "platform/system/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system/Log.h"

namespace Platform {
namespace {

int& HeldFd() {
  static int fd = -1;
  return fd;
}

}  // namespace

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  Release();
  const std::filesystem::path file = folder / "running.lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock also works on a file opened for reading, as in a read-only folder.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Log::Warn("data folder lock: cannot open {}: {}; running without the lock", file.string(), std::strerror(errno));
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) {
      error = "another copy of the game is running on the data folder " + folder.string();
      return false;
    }
    // A file system without locks: the folder is used as before.
    Log::Warn("data folder lock: cannot lock {}: {}; running without the lock", file.string(), std::strerror(cause));
    return true;
  }
  HeldFd() = fd;
  return true;
}

void DataFolderLock::Release() {
  if (HeldFd() < 0) return;
  ::close(HeldFd());  // closing the descriptor drops the lock
  HeldFd() = -1;
}

bool DataFolderLock::IsHeld() { return HeldFd() >= 0; }

}  // namespace Platform
