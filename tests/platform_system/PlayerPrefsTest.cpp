/*
 * Tests a key-value store kept in an SQLite file: typed values, transactions, faults and what
 * survives a killed process. The store is process-wide, so the fixture opens it on a temporary
 * file and closes it after each test, and Reopen separates what reached the file from what was
 * held in memory. A write outside a PrefsTransaction commits by itself; inside one it waits for
 * Commit, and a scope left without it is rolled back. In the kill tests a forked child does the
 * writing, and the parent opens the file after the child is dead.
 */
#include "platform/system/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "support/TempFolder.h"

namespace Platform {
namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Open(file); }
  void TearDown() override { PlayerPrefs::Close(); }

  void Reopen() {
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
  }

  TestSupport::TempFolder folder;
  std::filesystem::path file = folder / "prefs.db";
};

TEST_F(PlayerPrefsTest, ValuesSurviveReopening) {
  // The length is given because a string built from the literal alone would stop at the NUL and
  // hold just "a".
  const std::string withNul("a\0b", 3);
  const std::string large(100000, 'x');
  // Text that would end a quoted SQL literal; it has to come back unchanged both as a value and as
  // a key.
  const std::string hostile = "'); DROP TABLE prefs; --";
  const int ints[] = {0, -1, 1, INT_MIN, INT_MAX};
  const float floats[] = {0.f, -3.5f, 0.1f, 1e-30f, std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity()};
  const std::string strings[] = {"", "héllo ✓", withNul, large, hostile};

  for (int i = 0; i < 5; ++i) PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
  for (int i = 0; i < 6; ++i) PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
  for (int i = 0; i < 5; ++i) PlayerPrefs::SetString("string" + std::to_string(i), strings[i]);
  PlayerPrefs::SetString(hostile, "key as text");
  PlayerPrefs::SetInt("", 12);
  // SQLite turns a NaN bound as a double into NULL, so a NaN has to be stored in a way that still
  // reads back as NaN and not as a missing value.
  PlayerPrefs::SetFloat("nan", std::nanf(""));
  Reopen();

  // The defaults 99, 99.f and ? occur in none of the arrays, so a lost value cannot pass as a
  // stored one; that matters most for 0 and the empty string.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 99), ints[i]);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(PlayerPrefs::GetFloat("float" + std::to_string(i), 99.f), floats[i]);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(PlayerPrefs::GetString("string" + std::to_string(i), "?"), strings[i]);
  EXPECT_EQ(PlayerPrefs::GetString(hostile), "key as text");
  EXPECT_EQ(PlayerPrefs::GetInt(""), 12);
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

TEST_F(PlayerPrefsTest, DefaultsForMissingKeysAndOtherTypes) {
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("missing", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");

  // One key holds one value of one type. A getter of another type returns its default and converts
  // nothing: int 5 reads as 2.f here, and the string 5 does not read as an int.
  PlayerPrefs::SetInt("k", 5);
  EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.f), 2.f);
  EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
  PlayerPrefs::SetString("k", "5");  // a write of another type replaces the value
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k"), "5");
  PlayerPrefs::SetFloat("k", 1.f);
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("k"), 1.f);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "2");
  EXPECT_TRUE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::DeleteKey("never there");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::DeleteAll();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, TransactionLandsAllOrNothing) {
  PlayerPrefs::SetInt("gold", 100);
  PlayerPrefs::SetString("name", "before");
  {
    PrefsTransaction tx;
    PlayerPrefs::SetInt("gold", 50);
    PlayerPrefs::SetInt("cash", 7);
    PlayerPrefs::DeleteKey("name");
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 50);  // visible inside the scope
  }  // no Commit: rolled back
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 100);
  EXPECT_FALSE(PlayerPrefs::HasKey("cash"));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "before");

  {
    PrefsTransaction tx;
    PlayerPrefs::SetInt("gold", 50);
    PlayerPrefs::SetInt("cash", 7);
    PlayerPrefs::Save();  // does not end the transaction
    tx.Commit();
    EXPECT_FALSE(tx.IsActive());
  }
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("gold"), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("cash"), 7);
}

TEST_F(PlayerPrefsTest, NestedTransactions) {
  {
    PrefsTransaction outer;
    PlayerPrefs::SetInt("outer", 1);
    {
      PrefsTransaction inner;
      PlayerPrefs::SetInt("inner", 1);
      // The outer scope cannot commit while an inner one is open; the refusal changes nothing, as
      // both commits below still succeed.
      EXPECT_THROW(outer.Commit(), std::logic_error);
      inner.Commit();
    }
    {
      PrefsTransaction dropped;
      PlayerPrefs::SetInt("dropped", 1);
    }
    outer.Commit();
  }
  EXPECT_TRUE(PlayerPrefs::HasKey("outer"));
  EXPECT_TRUE(PlayerPrefs::HasKey("inner"));
  EXPECT_FALSE(PlayerPrefs::HasKey("dropped"));

  {
    PrefsTransaction outer;
    PrefsTransaction inner;
    PlayerPrefs::SetInt("gone", 1);
    inner.Commit();
    outer.Rollback();  // also undoes the inner commit
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));

  // Rolling back an outer scope ends the inner one too: its commit must not claim success.
  auto outer = std::make_unique<PrefsTransaction>();
  PrefsTransaction inner;
  PlayerPrefs::SetInt("orphan", 1);
  outer->Rollback();
  EXPECT_FALSE(inner.IsActive());
  EXPECT_THROW(inner.Commit(), PrefsError);
  EXPECT_FALSE(PlayerPrefs::HasKey("orphan"));
  PlayerPrefs::SetInt("after", 1);  // back to one transaction per write
  Reopen();
  EXPECT_TRUE(PlayerPrefs::HasKey("after"));
}

TEST_F(PlayerPrefsTest, ClosingRollsBackAnOpenTransaction) {
  // tx outlives the connection it began on. Its Commit has to fail although a database is open
  // again, or the caller would take the lost write for saved.
  PrefsTransaction tx;
  PlayerPrefs::SetInt("pending", 1);
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
  EXPECT_THROW(tx.Commit(), PrefsError);
  EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
}

TEST_F(PlayerPrefsTest, NotADatabaseIsRefusedAndLeftAlone) {
  PlayerPrefs::Close();
  const std::string junk = "this is a saved game of another program, not SQLite\n";
  const auto other = folder.Write("other.db", junk);
  // sqlite3_open accepts such a file, since SQLite reads the header on first use; Open therefore
  // has to touch the content before it reports success.
  EXPECT_THROW(PlayerPrefs::Open(other), PrefsError);
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_EQ(folder.Read("other.db"), junk);
  EXPECT_THROW(PlayerPrefs::Open(folder.Path()), PrefsError);  // a folder
}

// Faults name their kind, so that the player can be told why nothing is saved.
TEST_F(PlayerPrefsTest, ReadingOnlyAndALockedFileRefuseWritesWithTheirFault) {
  PlayerPrefs::SetInt("kept", 5);
  const auto faultOf = [](auto write) {
    try {
      write();
    } catch (const PrefsError& e) {
      return e.fault();
    }
    // Reached when the write did not throw, so a write that wrongly succeeds fails the comparison
    // with ReadOnly or Busy.
    return PrefsFault::Other;
  };
  PlayerPrefs::OpenReadOnly(file);
  EXPECT_TRUE(PlayerPrefs::IsReadOnly());
  EXPECT_EQ(PlayerPrefs::GetInt("kept"), 5);
  EXPECT_EQ(faultOf([] { PlayerPrefs::SetInt("kept", 6); }), PrefsFault::ReadOnly);
  PlayerPrefs::OpenReadOnly(folder / "none.db");
  EXPECT_FALSE(PlayerPrefs::HasKey("kept")) << "a missing file reads as empty";
  EXPECT_EQ(faultOf([] { PlayerPrefs::SetInt("kept", 6); }), PrefsFault::ReadOnly);
  EXPECT_FALSE(std::filesystem::exists(folder / "none.db"));

  Reopen();
  EXPECT_FALSE(PlayerPrefs::IsReadOnly());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without a write, so SetInt meets a locked file.
  // Closing this connection rolls its transaction back and frees the lock.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(faultOf([] { PlayerPrefs::SetInt("kept", 7); }), PrefsFault::Busy);
  sqlite3_close(other);
  PlayerPrefs::SetInt("kept", 7);
  EXPECT_EQ(Describe(PrefsFault::Busy), "the save file is in use by another program");
}

TEST_F(PlayerPrefsTest, UseWithoutADatabaseIsAnError) {
  PlayerPrefs::Close();
  EXPECT_THROW(PlayerPrefs::GetInt("a"), std::logic_error);
  EXPECT_THROW(PlayerPrefs::SetString("a", "b"), std::logic_error);
  EXPECT_THROW(PrefsTransaction(), std::logic_error);
  PlayerPrefs::Close();  // harmless twice
}

TEST_F(PlayerPrefsTest, OpenMakesMissingFoldersAndInMemoryStartsEmpty) {
  PlayerPrefs::Open(folder / "deep" / "er" / "prefs.db");
  PlayerPrefs::SetInt("a", 1);
  EXPECT_TRUE(std::filesystem::exists(folder / "deep" / "er" / "prefs.db"));

  // An in-memory SQLite database lives as long as its connection, so a second OpenInMemory starts
  // from nothing.
  PlayerPrefs::OpenInMemory();
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::OpenInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

// A child process writes and is killed; the parent then reads what reached the file.
class PlayerPrefsKillTest : public PlayerPrefsTest {
 protected:
  void SetUp() override {}  // the database must not be open across fork

  template <class Body>
  pid_t Spawn(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
      try {
        PlayerPrefs::Open(file);
        body();
      } catch (...) {
        // _exit skips the exit handlers and buffered output that the child copied from the test
        // runner. A normal exit also makes KilledBySigkill return false, so a child that ends
        // early fails the test.
        _exit(3);
      }
      _exit(0);
    }
    return pid;
  }

  static bool KilledBySigkill(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
};

TEST_F(PlayerPrefsKillTest, CommittedWritesSurviveAndUncommittedDoNot) {
  const pid_t pid = Spawn([] {
    PlayerPrefs::SetInt("single", 1);
    {
      PrefsTransaction tx;
      PlayerPrefs::SetInt("group1", 1);
      PlayerPrefs::SetString("group2", "two");
      tx.Commit();
    }
    // SIGKILL runs no destructor, so nothing rolls this transaction back in the child; the next
    // Open has to discard it, leaving single at 1 and not 99.
    PrefsTransaction open;
    PlayerPrefs::SetInt("single", 99);
    PlayerPrefs::SetInt("uncommitted", 1);
    raise(SIGKILL);
  });
  ASSERT_TRUE(KilledBySigkill(pid));

  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("single"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("group1"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("group2"), "two");
  EXPECT_FALSE(PlayerPrefs::HasKey("uncommitted"));
}

TEST_F(PlayerPrefsKillTest, KilledAtAnyMomentLosesNoReportedCommit) {
  int progress[2];
  ASSERT_EQ(pipe(progress), 0);
  const pid_t pid = Spawn([&] {
    close(progress[0]);
    for (int i = 1;; ++i) {
      PrefsTransaction tx;
      PlayerPrefs::SetInt("a", i);
      PlayerPrefs::SetInt("b", i);
      tx.Commit();
      // Sent after Commit returned, so each number the parent reads names a commit that was
      // already reported as done.
      if (write(progress[1], &i, sizeof i) != sizeof i) _exit(4);
    }
  });
  // With the parent's write end closed, read returns 0 if the child dies early, and the test fails
  // instead of waiting forever.
  close(progress[1]);
  int reported = 0;
  for (int n = 0; n < 30; ++n) ASSERT_EQ(read(progress[0], &reported, sizeof reported), 4);
  kill(pid, SIGKILL);  // lands somewhere inside a later write
  ASSERT_TRUE(KilledBySigkill(pid));
  close(progress[0]);

  PlayerPrefs::Open(file);
  const int a = PlayerPrefs::GetInt("a");
  // The 30 reads leave reported at 30; the child may have committed more before it died, so a can
  // be larger. Both keys are set in one transaction and therefore must match.
  EXPECT_GE(a, reported);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), a);
}

}  // namespace
}  // namespace Platform
