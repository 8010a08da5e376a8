/*
 * Keeps the reward icon rows loaded from JSON and finds one by scanning from the front, so the
 * first row of a kind wins. The icon getter relies on the row getter, which reports a missing kind
 * to diagnostics.
 */
#include "tables/RewardSpriteConfig.h"

#include "tables/TableDiagnostics.h"

namespace BINGO {

void RewardSpriteConfig::LoadBuiltin(const Builtin::Json& json) {
  rewardSpriteConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "rewardSpriteConfigDatas"))
    rewardSpriteConfigDatas.push_back({Builtin::String(row, "name"),
                                       Builtin::Kind(row, "rewardType"),
                                       Builtin::String(row, "icon"),
                                       Builtin::String(row, "displayIcon")});
}

RewardSpriteConfigData RewardSpriteConfig::GetRewardSpriteData(RewardType rewardType) const {
  for (const auto& row : rewardSpriteConfigDatas)
    if (row.rewardType == rewardType) return row;
  TableDiagnostics::Error("[RewardSpriteConfig]Data not found!" +
                          std::string(RewardTypeName(rewardType)));
  // The default row has kind Null and empty icon names, so callers can use it without checking.
  return {};
}

std::string RewardSpriteConfig::GetRewardSprite(RewardType rewardType) const {
  return GetRewardSpriteData(rewardType).icon;
}

}  // namespace BINGO
