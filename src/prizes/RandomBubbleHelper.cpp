/*
 * Draws a reward in two stages: weights pick a table row, then the row's range, or PrizeDataHelper
 * for LuckyPuzzle, sets the amount. GetRwardTypeFromWeight runs both and drops a row whose amount
 * comes out at 0. PendingOrDraw keeps the result, so repeated calls return the same draw until
 * ClearPending.
 */
#include "prizes/RandomBubbleHelper.h"

#include <cmath>

#include "basics/text/Format.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "platform/system/Random.h"
#include "rewards/PrizeDataHelper.h"
#include "tables/ConfigManager.h"
#include "tables/MainRandomBubbleConfig.h"

namespace BINGO {
namespace {

bool Pays(RewardType kind) {
  return kind == RewardType::Gold || kind == RewardType::Amazon || kind == RewardType::Walmart ||
         kind == RewardType::iPhone14 || kind == RewardType::LuckyPuzzle;
}

// An empty or reversed range yields `from`, so equal bounds in the table mean a fixed amount.
int DrawIn(int from, int toExclusive) { return toExclusive > from ? Platform::Random::Range(from, toExclusive) : from; }

}  // namespace

float RandomBubbleHelper::GetWeightFromSteps(RewardType kind) {
  const auto row = ConfigManager::MainRandomBubbleConfig().GetMainRandomBubbleData(kind);
  // Apart from iPhone14, holdings are divided by 100 before they meet the table's bounds: 2550 is
  // compared as 25.5.
  const float held = kind == RewardType::iPhone14 ? PrizeDataHelper::GetAddAwardNumber(kind)
                                                   : SaveManager::GetItem<float>(kind) / 100.f;
  if (held >= static_cast<float>(row.max)) return 0;
  // A step includes its lower bound but not its upper: with steps 0-10 and 10-20, a holding of 10
  // takes the second. A holding that no step covers weighs 0.
  for (const auto& step : row.WeightSteps)
    if (step.stepClamp.x <= held && held < step.stepClamp.y) return step.weight;
  return 0;
}

std::vector<int> RandomBubbleHelper::GetRandomBubbleWeight() {
  std::vector<int> weights;
  for (const auto& row : ConfigManager::MainRandomBubbleConfig().RandomBubbleConfigDatas) {
    float weight = 0;
    // LuckyPuzzle takes its first step's weight whatever the player holds; the other paying kinds
    // depend on the holding.
    if (!Pays(row.rewardType)) weight = 0;  // nothing to hand out: never offered for an ad
    else if (row.rewardType == RewardType::LuckyPuzzle) weight = row.WeightSteps.empty() ? 0 : row.WeightSteps.front().weight;
    else weight = GetWeightFromSteps(row.rewardType);
    weights.push_back(std::max(0, static_cast<int>(weight)));
  }
  return weights;
}

int RandomBubbleHelper::RoundDrawn(RewardType kind, int drawn) {
  const int rest = drawn % 100;
  if (kind == RewardType::Gold) return drawn - rest + (rest >= 51 ? 50 : 0);
  // Rounds downward: 126 to 150 cents become 125, and 151 to 175 become 150. A draw of 25 cents or
  // less becomes 0, which the caller treats as no reward.
  const int quarter = rest <= 25 ? 0 : rest <= 50 ? 25 : rest <= 75 ? 50 : 75;
  return drawn - rest + quarter;
}

int RandomBubbleHelper::GetRewardCountNoPrize(RewardType kind) {
  const auto row = ConfigManager::MainRandomBubbleConfig().GetMainRandomBubbleData(kind);
  const int x = static_cast<int>(row.rewardCount.x), y = static_cast<int>(row.rewardCount.y);
  switch (kind) {
    case RewardType::Gold: {
      const int g = DrawIn(x, y);
      GameManager::Log(Format("随机气泡奖励—金币—随机结果==={0}", g));
      const int result = RoundDrawn(kind, g);
      GameManager::Log(Format("随机气泡奖励—金币—最终结果==={0}", result));
      return result;
    }
    case RewardType::Amazon:
    case RewardType::Walmart: {
      const int a = DrawIn(x * 100, y * 100);
      GameManager::Log(Format("随机气泡奖励—代金券—随机结果==={0}", a));
      const int result = RoundDrawn(kind, a);
      GameManager::Log(Format("随机气泡奖励—代金券—最终结果==={0}", result));
      return result;
    }
    case RewardType::iPhone14:
      return x * 10;
    default:
      return 0;
  }
}

std::optional<RandomBubbleHelper::Jackpot> RandomBubbleHelper::GetRwardTypeFromWeight() {
  if (IsFristGet) {
    // Cleared before the checks, so the first-draw chance is used up even when the iPhone piece
    // cannot be paid and the normal draw follows.
    IsFristGet = false;
    if (GetWeightFromSteps(RewardType::iPhone14) > 0.02f) {
      const int count = GetRewardCountNoPrize(RewardType::iPhone14);
      if (count > 0) return Jackpot{false, RewardType::iPhone14, count};
    }
  }
  const auto rows = ConfigManager::MainRandomBubbleConfig().RandomBubbleConfigDatas;
  std::vector<int> weights = GetRandomBubbleWeight();
  // A row that draws nothing this time drops out; with every weight at 0 nothing is drawn.
  while (true) {
    long long total = 0;
    for (int w : weights) total += w;
    if (total <= 0) return std::nullopt;
    // The weights were built from the same table in row order, so one index serves both lists.
    const int index = PrizeDataHelper::FromWeight(weights);
    const RewardType kind = rows[index].rewardType;
    Jackpot entry;
    if (kind == RewardType::LuckyPuzzle) entry = PrizeDataHelper::GetLuckyPrizeReward(true);
    else entry = {false, kind, GetRewardCountNoPrize(kind)};
    GameManager::Log(Format("随机气泡奖励==={0}——{1}", RewardTypeName(entry.rewardType), entry.AwardCount));
    GameManager::Log(Format("随机气泡奖励-—随机结果--返回值==={0}", entry.AwardCount));
    if (entry.AwardCount > 0) return entry;
    weights[index] = 0;
  }
}

const RandomBubbleHelper::Jackpot* RandomBubbleHelper::PendingOrDraw() {
  // When nothing can be drawn this stays empty: the call returns null and the next one draws
  // again.
  if (!pending_) pending_ = GetRwardTypeFromWeight();
  return Pending();
}

}  // namespace BINGO
