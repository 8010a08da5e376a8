/*
 * Turns the live round into a history entry: Describe copies the seed data from RoundRandom and
 * the balls and cards from the hub's controllers, and Note stores the result. Either controller
 * may be absent, and the entry then keeps its default ball or card fields but still carries the
 * seed. The seed also serves as the round's identity in the history.
 */
#include "bingo/RoundRecord.h"

#include "bingo/BallsCtrl.h"
#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundRandom.h"
#include "core/save/SaveManager.h"
#include "platform/system/Clock.h"

namespace BINGO::RoundRecord {

RoundEntry Describe(const GameHelper& hub, bool tutorial, bool left) {
  const RoundSeed& seed = RoundRandom::Current();
  RoundEntry e;
  e.round = seed.round;
  e.seed = seed.SeedHex();
  e.fingerprint = RoundRandom::CurrentFingerprint();
  e.tables = seed.tables;
  e.tutorial = tutorial;
  e.cards = GameHelper::BingoBoardCount();
  e.left = left;
  e.time = Platform::Clock::Now().ToString();
  if (const BallsCtrl* balls = hub.mBallsCtrl.Get()) {
    e.maxBallCount = balls->mMaxBallCount;
    // Balls selected beyond the dealt ones: 35 selected with 30 dealt gives 5.
    e.extraBalls = static_cast<int>(balls->draw.mSelectedNums.size()) - balls->draw.dealtCount;
    e.balls = balls->draw.mShownNums;
  }
  // Boards are numbered from 1. A missing one is skipped, so cardNumbers can be shorter than
  // cards.
  if (const BingoBoardsCtrl* boards = hub.mBingoBoardsCtrl.Get())
    for (int i = 1; i <= e.cards; ++i)
      if (const BingoBoard* board = boards->GetBoard(i)) e.cardNumbers.push_back(board->mNums);
  return e;
}

void Note(const GameHelper& hub, bool tutorial, bool left) {
  // Describe reads the current seed without checking that a round exists, so the check is made
  // here.
  if (!RoundRandom::HasRound() || !SaveManager::Instance()) return;
  RoundHistory& history = SaveManager::GetRoundHistory();
  RoundEntry entry = Describe(hub, tutorial, left);
  // An end asked for twice in one round replaces its first note.
  if (!history.rounds.empty() && history.rounds.back().seed == entry.seed)
    history.rounds.back() = std::move(entry);
  else
    history.Add(std::move(entry));
}

}  // namespace BINGO::RoundRecord
