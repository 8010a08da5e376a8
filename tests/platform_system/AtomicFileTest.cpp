#include "platform/system/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  // Every file name in the folder, sorted.
  std::vector<std::string> Names(const fs::path& relative = {}) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / relative)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs `body` in a child process and returns its wait status.
  template <class Body>
  int InChild(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      body();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }

  TestSupport::TempFolder folder;
};

TEST_F(AtomicFileTest, WriteReplacesTheContentAndLeavesNoTemporaryFile) {
  AtomicFile::Write(folder / "new/deep/prefs.json", "first");  // the folders are made
  EXPECT_EQ(folder.Read("new/deep/prefs.json"), "first");
  const std::string big(3 << 20, 'b');
  AtomicFile::Write(folder / "new/deep/prefs.json", big);
  EXPECT_EQ(folder.Read("new/deep/prefs.json"), big);
  AtomicFile::Write(folder / "new/deep/prefs.json", "");
  EXPECT_EQ(folder.Read("new/deep/prefs.json"), "");
  EXPECT_EQ(Names("new/deep"), std::vector<std::string>{"prefs.json"});
}

// The same bytes again leave the file as it is (the same inode, no rename); other bytes, even of
// the same length, replace it.
TEST_F(AtomicFileTest, WriteIfChangedLeavesAFileWithTheSameBytesUntouched) {
  EXPECT_TRUE(AtomicFile::WriteIfChanged(folder / "cache.bytes", "abc"));
  const auto inode = [&] {
    struct stat st{};
    ::stat((folder / "cache.bytes").c_str(), &st);
    return st.st_ino;
  };
  const auto first = inode();
  EXPECT_FALSE(AtomicFile::WriteIfChanged(folder / "cache.bytes", "abc"));
  EXPECT_EQ(inode(), first);
  EXPECT_TRUE(AtomicFile::WriteIfChanged(folder / "cache.bytes", "abd"));
  EXPECT_EQ(folder.Read("cache.bytes"), "abd");
  EXPECT_TRUE(AtomicFile::WriteIfChanged(folder / "cache.bytes", "abcd"));
  EXPECT_EQ(folder.Read("cache.bytes"), "abcd");
}

TEST_F(AtomicFileTest, AKillBeforeTheRenameLeavesTheOldFileUnderItsName) {
  folder.Write("cache.bytes", "old");
  const std::string fresh(1 << 20, 'n');
  const int status = InChild([&] {
    AtomicFile staged(folder / "cache.bytes", fresh);
    ::raise(SIGKILL);  // between the write and the rename
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(folder.Read("cache.bytes"), "old");
  // The complete new bytes are only under the temporary name, in the same folder.
  const auto names = Names();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].rfind("cache.bytes.tmp", 0), 0u) << names[1];
  EXPECT_EQ(folder.Read(names[1]), fresh);

  // In this process: the target is untouched until Commit, then holds the new bytes at once.
  {
    AtomicFile staged(folder / "cache.bytes", "new");
    EXPECT_EQ(staged.temporaryPath().parent_path(), folder.Path());
    EXPECT_EQ(folder.Read(staged.temporaryPath().filename()), "new");
    EXPECT_EQ(folder.Read("cache.bytes"), "old");
    staged.Commit();
    EXPECT_EQ(folder.Read("cache.bytes"), "new");
    EXPECT_FALSE(fs::exists(staged.temporaryPath()));
  }
  {
    AtomicFile dropped(folder / "cache.bytes", "never");
  }  // not committed: the temporary file goes
  EXPECT_EQ(folder.Read("cache.bytes"), "new");
  EXPECT_EQ(Names().size(), 2u);  // the target and the killed child's leftover
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  folder.Write("keep/table.csv", "old rows");

  // The disk fills up half-way (a file size limit in a child process).
  const int status = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      AtomicFile::Write(folder / "keep/table.csv", std::string(1 << 20, 'x'));
    } catch (const FileWriteError& e) {
      const std::string text = e.what();
      const bool clear = text.find((folder / "keep/table.csv").string()) != std::string::npos &&
                         text.find("too large") != std::string::npos;
      ::_exit(clear ? 0 : 2);
    }
    ::_exit(1);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no error, 2: an unclear error";
  EXPECT_EQ(folder.Read("keep/table.csv"), "old rows");
  EXPECT_EQ(Names("keep"), std::vector<std::string>{"table.csv"});

  // The target cannot be replaced: a folder stands under its name.
  folder.Write("keep/busy/inside", "x");
  EXPECT_THROW(AtomicFile::Write(folder / "keep/busy", "new"), FileWriteError);
  EXPECT_EQ(folder.Read("keep/busy/inside"), "x");
  EXPECT_EQ(Names("keep"), (std::vector<std::string>{"busy", "table.csv"}));

  // The folder cannot be made.
  EXPECT_THROW(AtomicFile::Write(folder / "keep/table.csv/sub", "new"), FileWriteError);
  EXPECT_EQ(folder.Read("keep/table.csv"), "old rows");

  // A read-only folder (root may write anyway, so only checked for other users).
  if (::geteuid() != 0) {
    ::chmod((folder / "keep").c_str(), 0555);
    EXPECT_THROW(AtomicFile::Write(folder / "keep/table.csv", "new"), FileWriteError);
    ::chmod((folder / "keep").c_str(), 0755);
    EXPECT_EQ(folder.Read("keep/table.csv"), "old rows");
  }
}

}  // namespace
}  // namespace Platform
