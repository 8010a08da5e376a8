/*
 * Checks that one holder at a time can lock a data folder, with flock on running.lock through
 * separate opens standing in for another process.
 */
#include "platform/system/DataFolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace Platform {
namespace {

TEST(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  TestSupport::TempFolder folder("lock");
  std::string error;
  // Another process's lock: a lock of its own open file, as flock sees it.
  const int other = ::open((folder / "running.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(DataFolderLock::Acquire(folder.Path(), error));
  EXPECT_EQ(error, "another copy of the game is running on the data folder " + folder.Path().string());
  EXPECT_FALSE(DataFolderLock::IsHeld());
  ::close(other);

  error.clear();
  EXPECT_TRUE(DataFolderLock::Acquire(folder.Path(), error)) << error;
  EXPECT_TRUE(DataFolderLock::IsHeld());
  // A second open gets its own open file description, so its flock conflicts with the lock held
  // here even though both belong to this process; after Release the same descriptor can take it.
  const int late = ::open((folder / "running.lock").c_str(), O_RDWR);
  EXPECT_NE(::flock(late, LOCK_EX | LOCK_NB), 0) << "held against others";
  DataFolderLock::Release();
  EXPECT_EQ(::flock(late, LOCK_EX | LOCK_NB), 0);
  ::close(late);
}

}  // namespace
}  // namespace Platform
