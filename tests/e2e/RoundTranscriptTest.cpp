// A round played by the bot from a fixed seed and clock tells the same story every time: the
// steps it prints (what showed, what was daubed, every balance saved) and its summary. The save
// digests are left out: they cover a random install identifier.
//
// The expected transcript lives in golden/round-transcript.txt. After a change that is meant to
// change how rounds play (how they draw their randomness, say), write it anew with
//   BINGO_WRITE_GOLDEN=1 build/tests/e2e/e2e_tests --gtest_filter='RoundTranscript.*'
// and look at the diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace {

const char* kGolden = BINGO_SOURCE_DIR "/tests/e2e/golden/round-transcript.txt";

std::string Transcript(const ProgramRun& run) {
  static const std::regex digest(" digest=[0-9a-f]+");
  return std::regex_replace(run.output, digest, "");
}

std::string PlayRound() {
  TestSupport::TempFolder data("e2e-transcript");
  const ProgramRun run = RunBingo("--headless --autoplay --seed 7 --cards 4 --games 1 --now 2026-12-22T09:00:00 --data-dir " +
                                  data.Path().string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.summary.is_object() && run.summary["ok"].get<bool>()) << run.output;
  return Transcript(run);
}

}  // namespace

TEST(RoundTranscript, TheSameSeedPlaysTheSameRoundAsTheRecordedOne) {
  const std::string first = PlayRound();
  const std::string second = PlayRound();
  EXPECT_EQ(first, second) << "two runs of one seed differ";

  const char* write = std::getenv("BINGO_WRITE_GOLDEN");
  if (write && *write) {
    std::ofstream(kGolden, std::ios::binary) << first;
    GTEST_SKIP() << "wrote " << kGolden;
  }
  std::ifstream in(kGolden, std::ios::binary);
  ASSERT_TRUE(in) << kGolden << " is missing; write it with BINGO_WRITE_GOLDEN=1";
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(first, golden.str()) << "the round plays differently from " << kGolden
                                 << "; if that is meant, write it anew with BINGO_WRITE_GOLDEN=1";
}
