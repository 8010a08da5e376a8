// Rounds played by the bot in the real game, each worked out again by `bingo verify` from the
// check the game saved; a changed ball, card or table does not verify.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "platform/crypto/Crypto.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace Crypto = Platform::Crypto;

// The data folder is looked up beside the program named by BINGO_PROGRAM, so the table test copies
// the very tables that belong to the program it runs.
const fs::path kData = fs::path(BINGO_PROGRAM).parent_path() / "data";

// Binary mode writes the text byte for byte. The stream is a temporary, closed at the end of the
// statement, so the file is complete before a program started next reads it.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Extra options go after the record path; the table test uses this to point the same record at
// another set of tables.
ProgramRun Verify(const fs::path& record, const std::string& more = "") {
  return RunBingo("verify --record " + record.string() + " " + more, true);
}

// A fresh player: the tutorial and two rounds on four cards, then the saved checks.
const nlohmann::json& PlayedRounds() {
  // The static is filled on the first call and kept for the whole process, so the tests share one
  // run of the game. It is const: a test that needs a changed round copies it first.
  static const nlohmann::json history = [] {
    TestSupport::TempFolder data("e2e-verify");
    const ProgramRun run = RunBingo("--headless --autoplay --cards 4 --games 2 --seed 11 --now 2026-12-22T09:00:00 "
                                    "--data-dir " + data.Path().string());
    // EXPECT rather than ASSERT, because the lambda returns a value and ASSERT needs a void
    // function. Long output is cut to its last 2000 characters: with 2500, the message starts at
    // offset 500.
    EXPECT_TRUE(run.summary.is_object() && run.summary["ok"].get<bool>())
        << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
    // An empty array lets each test stop at its own size check instead of indexing rounds that do
    // not exist.
    if (!run.summary.is_object()) return nlohmann::json::array();
    EXPECT_EQ(run.summary["roundsChecked"], run.summary["gamesPlayed"]) << "the bot opens every round's check";
    return run.summary["roundHistory"];
  }();
  return history;
}

class VerifyRounds : public ::testing::Test {
 protected:
  TestSupport::TempFolder folder{"e2e-verify-records"};
  // The default name is reused, so a second call overwrites the first record. Run Verify before
  // recording another round, or pass a different name.
  fs::path Record(const nlohmann::json& round, const std::string& name = "round.json") {
    WriteText(folder / name, round.dump());
    return folder / name;
  }
};

}  // namespace

TEST_F(VerifyRounds, EveryRoundPlayedVerifiesFromItsSeedAndItsFingerprintIsPlainSha256) {
  const nlohmann::json& rounds = PlayedRounds();
  // Three entries for --games 2, because the tutorial is recorded ahead of the two requested
  // games.
  ASSERT_EQ(rounds.size(), 3u) << rounds.dump();
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.dump());
    const ProgramRun r = Verify(Record(round));
    EXPECT_TRUE(r.Exited(0)) << r.output;
    EXPECT_TRUE(r.Has("verified: the fingerprint")) << r.output;
    // The hashed text is the seed, the round number in decimal and the table text, joined without
    // separators. Building it here checks the fingerprint without relying on the verify command's
    // own arithmetic.
    const std::string text = round["seed"].get<std::string>() + std::to_string(round["round"].get<int>()) +
                             round["tables"].get<std::string>();
    EXPECT_EQ(round["fingerprint"], Crypto::ToHex(Crypto::Sha256(Crypto::View(text))));
    EXPECT_GE(round["balls"].size(), 1u);
  }
  EXPECT_TRUE(rounds[0]["tutorial"].get<bool>());
  const ProgramRun tutorial = Verify(Record(rounds[0]));
  EXPECT_TRUE(tutorial.Has("the tutorial round: its balls, card and corner rewards are fixed")) << tutorial.output;
  // Both rounds come from one run started with a single --seed, yet each must carry its own seed.
  EXPECT_NE(rounds[1]["seed"], rounds[2]["seed"]);
  EXPECT_EQ(rounds[2]["cardNumbers"].size(), 4u);
}

TEST_F(VerifyRounds, AChangedBallCardOrFingerprintDoesNotVerify) {
  const nlohmann::json& rounds = PlayedRounds();
  ASSERT_GE(rounds.size(), 2u);
  const nlohmann::json& played = rounds[1];

  nlohmann::json ball = played;
  auto& balls = ball["balls"];
  const int k = static_cast<int>(balls.size()) / 2;
  // Stays within 1 to 75 but always differs from the old ball: 10 becomes 11 and 75 becomes 1. The
  // index counts from 0 and the message from 1, so with 20 balls k is 10 and the report names ball
  // 11.
  balls[k] = balls[k].get<int>() % 75 + 1;
  ProgramRun r = Verify(Record(ball));
  EXPECT_TRUE(r.Exited(1)) << r.output;
  EXPECT_TRUE(r.Has("DIFFERS: ball " + std::to_string(k + 1))) << r.output;

  nlohmann::json card = played;
  // The card keeps the same set of numbers, so only a check of positions can notice. Index 1 is
  // card 2, and index 0 is tile 1, the first place that differs.
  std::swap(card["cardNumbers"][1][0], card["cardNumbers"][1][5]);  // two B numbers of one card
  r = Verify(Record(card));
  EXPECT_TRUE(r.Exited(1)) << r.output;
  EXPECT_TRUE(r.Has("DIFFERS: card 2 tile 1")) << r.output;

  nlohmann::json other = played;
  other["seed"] = rounds[2]["seed"];  // another round's seed behind this round's fingerprint
  r = Verify(Record(other));
  EXPECT_TRUE(r.Exited(1)) << r.output;
  EXPECT_TRUE(r.Has("DIFFERS: the fingerprint shown")) << r.output;
}

TEST_F(VerifyRounds, AChangedTableDoesNotVerify) {
  const nlohmann::json& rounds = PlayedRounds();
  ASSERT_GE(rounds.size(), 2u);
  TestSupport::TempFolder tables("e2e-verify-tables");
  fs::copy(kData / "builtin", tables / "builtin", fs::copy_options::recursive);
  fs::copy(kData / "tables", tables / "tables", fs::copy_options::recursive);
  fs::copy(kData / "layouts", tables / "layouts", fs::copy_options::recursive);
  const fs::path record = Record(rounds[1]);

  // The untouched copy has to pass first; otherwise the failure after the added line could come
  // from the copying itself.
  ProgramRun r = Verify(record, "--tables " + tables.Path().string());
  EXPECT_TRUE(r.Exited(0)) << "an unchanged copy of the tables verifies: " << r.output;

  // One more blank line changes no row but is not the text the round used.
  std::ofstream(tables / "tables" / "BingoTileRewardConfig.csv", std::ios::app) << "\n";
  r = Verify(record, "--tables " + tables.Path().string());
  EXPECT_TRUE(r.Exited(1)) << r.output;
  EXPECT_TRUE(r.Has("DIFFERS: the round used tables")) << r.output;
}

TEST(VerifyCommand, ABadCommandLineGetsOneLineAndCode2) {
  for (const char* args : {"verify", "verify --seed 12 --round 1", "verify --seed " // 63 digits
                                                                 "000000000000000000000000000000000000000000000000000000000000000 --round 1",
                           "verify --round 0 --seed 0000000000000000000000000000000000000000000000000000000000000000",
                           "verify --cards 3", "verify --what"}) {
    const ProgramRun r = RunBingo(args, true);
    EXPECT_TRUE(r.Exited(2)) << args << ": " << r.output;
    // Exactly one line break: neither silence nor a longer usage text passes.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << args << ": " << r.output;
  }
  // This command line is well formed, so the unreadable record gives code 1, the same as a round
  // that differs, and not the 2 of a bad command line.
  const ProgramRun missing = RunBingo("verify --record /nonexistent/round.json", true);
  EXPECT_TRUE(missing.Exited(1)) << missing.output;
}
