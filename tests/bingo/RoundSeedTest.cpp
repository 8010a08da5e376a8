// The round's seed: what the game deals comes from the seed's deal stream, the fingerprint
// label shows before the first ball, and the round's check is noted when it ends.
#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "bingo/RoundCheckText.h"
#include "bingo/RoundDeal.h"
#include "bingo/RoundFingerprintLabel.h"
#include "bingo/RoundRandom.h"
#include "platform/crypto/Crypto.h"

using namespace BINGO;

// Plays rounds on the screen and deals them a second time with DealRound from the seed in
// RoundRandom::Current(), expecting the same cards, rewards and call order. The seed belongs to
// the round in progress, so it is read after StartRound. The later tests end or leave a round, run
// two frames, and then read the entry that the save's round history gained.
class RoundSeedTest : public RoundTest {};

TEST_F(RoundSeedTest, TheCardsTheirRewardsAndTheDrawAreWhatTheSeedDeals) {
  FinishTutorial();
  for (int cards : {1, 2, 4}) {
    SCOPED_TRACE(cards);
    StartRound(cards);
    const RoundSeed& seed = RoundRandom::Current();
    EXPECT_EQ(seed.round, SaveManager::BingoGameTimes());
    EXPECT_EQ(seed.tables, ConfigManager::TablesDigestHex());
    // The arguments are the seed, no tutorial, the size of the draw, the number of cards and no
    // extra balls. They must match how the screen's round was started or the two deals differ.
    const DealtRound dealt = DealRound(seed, false, Balls().mMaxBallCount, cards, 0);
    // Balls are called from the back of mSelectedNums, so the reversed copy is the call order: {7,
    // 22, 61} would be called as 61, 22, 7.
    std::vector<int> draw(Balls().draw.mSelectedNums.rbegin(), Balls().draw.mSelectedNums.rend());
    EXPECT_EQ(draw, dealt.callOrder);
    for (int c = 0; c < cards; ++c) {
      // Boards count from 1 and the dealt cards from 0.
      BingoBoard& board = Board(c + 1);
      EXPECT_EQ(std::vector<int>(board.mNums.begin(), board.mNums.end()),
                std::vector<int>(dealt.cards[c].begin(), dealt.cards[c].end()));
      for (int i = 0; i < 25; ++i) EXPECT_EQ(board.GetTile(i)->TileRewardType(), dealt.rewards[c][i]) << i;
    }
    // The round is left before the next card count starts a new one with its own seed.
    GameHelper::LeaveRound();
    Platform::Application::Step(2);
  }
}

TEST_F(RoundSeedTest, ExtraBallsComeFromTheirOwnStream) {
  FinishTutorial();
  StartRound(2);
  // Kept by value, so the comparison below does not depend on what the running round does with its
  // seed.
  const RoundSeed seed = RoundRandom::Current();
  while (!Balls().draw.UsedUp()) Balls().draw.CallNext();
  // Taken once the normal draw is used up and before the extra balls, so it is the size of the
  // normal draw alone.
  const int drawn = static_cast<int>(Balls().draw.mShownNums.size());
  GameHelper::ContinueGame(5);
  while (!Balls().draw.UsedUp()) Balls().draw.CallNext();
  // Dealing again with five extra balls gives one call order, the normal draw followed by the
  // extras, while drawSize still leaves the extras out.
  const DealtRound dealt = DealRound(seed, false, Balls().mMaxBallCount, 2, 5);
  EXPECT_EQ(Balls().draw.mShownNums, dealt.callOrder);
  EXPECT_EQ(dealt.drawSize, drawn);
}

TEST_F(RoundSeedTest, TheLabelShowsTheFingerprintBeforeTheFirstBallAndTheEndNotesTheRound) {
  FinishTutorial();
  StartRound(1);
  const RoundSeed seed = RoundRandom::Current();
  // The hashed text is the seed in hex, the round number in decimal and the tables digest, joined
  // with nothing between them. The label shows the first 12 of the hash's 64 hex digits.
  const std::string text = seed.SeedHex() + std::to_string(seed.round) + seed.tables;
  namespace Crypto = Platform::Crypto;
  EXPECT_EQ(seed.Fingerprint(), Crypto::ToHex(Crypto::Sha256(Crypto::View(text))));
  auto* label = BINGO::PanelManager::GetPanel("GamePanel")->gameObject()->GetComponentInChildren<RoundFingerprintLabel>();
  ASSERT_TRUE(label && label->mText);
  EXPECT_TRUE(Balls().draw.mShownNums.empty());
  EXPECT_EQ(label->mText->text, "Round " + std::to_string(seed.round) + " \xC2\xB7 fingerprint " +
                                    seed.Fingerprint().substr(0, 12));
  GameHelper::SetGameOver(true);
  GameHelper::SetGameOver(true);  // an end asked for twice notes the round once
  Platform::Application::Step(2);
  const auto& rounds = SaveManager::GetRoundHistory().rounds;
  // Stops the test here if the history is empty, since back() below needs an entry.
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds.back().seed, seed.SeedHex());
  EXPECT_EQ(rounds.back().fingerprint, seed.Fingerprint());
  EXPECT_EQ(rounds.back().cardNumbers.size(), 1u);
  EXPECT_FALSE(rounds.back().tutorial);
  // Position 0 means the command starts with this text rather than merely containing it.
  EXPECT_EQ(RoundCheckText::VerifyCommand(rounds.back()).find("bingo verify --round " + std::to_string(seed.round)), 0u);
}

TEST_F(RoundSeedTest, TwoRoundsHaveTheirOwnSeedsAndTheTutorialCheckSaysItsDrawIsFixed) {
  // FinishTutorial is left out on purpose: with fresh preferences the first round is the tutorial.
  StartRound(1);
  const std::string first = RoundRandom::Current().SeedHex();
  GameHelper::LeaveRound();
  Platform::Application::Step(2);
  ASSERT_EQ(SaveManager::GetRoundHistory().rounds.size(), 1u);
  const RoundEntry tutorial = SaveManager::GetRoundHistory().rounds.back();
  EXPECT_TRUE(tutorial.tutorial);
  // The round was abandoned through LeaveRound, which the entry records apart from a normal end.
  EXPECT_TRUE(tutorial.left);
  EXPECT_NE(RoundCheckText::Details(tutorial).find(RoundCheckText::kTutorialNote), std::string::npos);
  EXPECT_NE(RoundCheckText::HistoryLines(SaveManager::GetRoundHistory()).find("tutorial, fixed draw"), std::string::npos);
  FinishTutorial();
  StartRound(1);
  EXPECT_NE(RoundRandom::Current().SeedHex(), first);
}
