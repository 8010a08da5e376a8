/*
 * Picks reward types and amounts from the config tables and passes grants to the reward display.
 * Pay draws and grants in one step, while the two box draws only return the result and leave
 * granting to the caller. Without the config manager nothing is drawn: Pay returns 0 and a box
 * comes back as Null with amount 0.
 */
#include "bingo/TileRewards.h"

#include "bingo/GameHelper.h"
#include "core/save/SaveManager.h"
#include "platform/system/Random.h"
#include "rewards/RewardManager.h"
#include "tables/BingoTileRewardConfig.h"
#include "tables/ConfigManager.h"
#include "tables/RandomBoxConfig.h"

namespace BINGO {

namespace {

TileRewards::Box FromRow(const RandomBoxRewardConfigData& row) {
  return {row.rewardType, Platform::Random::Range(row.rewardClamp.x, row.rewardClamp.y)};
}

}  // namespace

RewardType TileRewards::RewardOf(BingoExtraRewardType kind) {
  switch (kind) {
    case BingoExtraRewardType::RandomReward_Gold: return RewardType::Gold;
    case BingoExtraRewardType::RandomReward_Cash: return RewardType::Cash;
    case BingoExtraRewardType::RandomReward_ScratchCard: return RewardType::ScratchCard;
    default: return RewardType::Null;
  }
}

int TileRewards::Pay(RewardType type, Platform::Vector2 start) {
  if (!ConfigManager::Instance()) return 0;
  const BingoTileRewardConfigData row = ConfigManager::BingoTileRewardConfig().GetRandomReward(type);
  const int amount = Platform::Random::Range(row.countClamp.x, row.countClamp.y);
  // The drawn row decides what is granted, not the `type` argument; the caller gets back only the
  // amount.
  Grant(row.rewardType, amount, start, 5);
  return amount;
}

TileRewards::Box TileRewards::DrawBox() {
  if (!ConfigManager::Instance()) return {};
  const RandomBoxConfig& boxes = ConfigManager::RandomBoxConfig();
  RandomBoxRewardConfigData row = boxes.GetRandomReward(SaveManager::Holdings());
  // Both conditions must hold: a game count of 19 still qualifies, 20 does not, and the flag must
  // be set. Clearing the flag sends later boxes to the regular draw until it is set again.
  if (SaveManager::BingoGameTimes() < 20 && GameHelper::CheckBoxCashReward()) {
    row = boxes.GetCash3(SaveManager::Holdings());
    GameHelper::UpdateCheckBoxCashReward(false);
  }
  return FromRow(row);
}

TileRewards::Box TileRewards::DrawScoreBox() {
  if (!ConfigManager::Instance()) return {};
  // Leaves the cash flag alone, so a score box can't use up the forced tile box.
  return FromRow(ConfigManager::RandomBoxConfig().GetRandomReward(SaveManager::Holdings()));
}

void TileRewards::Grant(RewardType type, int amount, Platform::Vector2 start, int icons) {
  RewardManager::Reward<int>(type, amount, start, icons);
}

}  // namespace BINGO
