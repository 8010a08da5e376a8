/*
 * Replays a deal in a fixed order: prepare the draw, make the cards, then call every ball. Each
 * step takes its random values from the same stream, so changing the order changes what a seed
 * gives.
 */
#include "bingo/RoundDeal.h"

#include "bingo/BallDrawState.h"
#include "bingo/BingoDraw.h"
#include "bingo/GuideTables.h"

namespace BINGO {

DealtRound DealRound(const RoundSeed& seed, bool tutorial, int maxBallCount, int cards, int extraBalls) {
  Platform::RandomGenerator deal = seed.Stream(RoundStreams::kDeal);
  // Extra balls have their own stream, so asking for them leaves the cards and the main draw
  // unchanged.
  Platform::RandomGenerator extra = seed.Stream(RoundStreams::kExtra);
  BallDrawState draw;
  draw.Prepare(tutorial, maxBallCount, deal);

  DealtRound out;
  out.drawSize = static_cast<int>(draw.mSelectedNums.size());
  for (int i = 0; i < cards; ++i) {
    std::array<int, kBoardTiles> nums{};
    std::array<BingoExtraRewardType, kBoardTiles> rewards{};
    rewards.fill(BingoExtraRewardType::Null);
    if (tutorial) {
      nums = GuideTables::guideBoardTileNums;
      for (auto [index, kind] : GuideTables::guideBoardTileRewards) rewards[index] = kind;
    } else {
      nums = BingoDraw::CardNumbers(draw.mSelectedNums, draw.mNotSelectedNum, deal);
      std::array<bool, kBoardTiles> daubed{};
      daubed[kCentreTile] = true;  // the free centre
      rewards = BingoDraw::StartRewards(daubed, deal);
    }
    out.cards.push_back(nums);
    out.rewards.push_back(rewards);
  }

  while (const int num = draw.CallNext()) out.callOrder.push_back(num);
  // CallNext returns 0 once the balls run out. The main draw is emptied first, which puts the
  // extra balls last in the call order.
  if (extraBalls > 0 && draw.AddExtraBalls(extraBalls, extra) > 0)
    while (const int num = draw.CallNext()) out.callOrder.push_back(num);
  return out;
}

}  // namespace BINGO
