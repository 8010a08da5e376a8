// Small and large icons of each reward kind (sprite names).
#pragma once

#include <string>
#include <vector>

#include "basics/RewardType.h"
#include "tables/Table.h"

namespace BINGO {

struct RewardSpriteConfigData {
  std::string name;
  RewardType rewardType = RewardType::Null;
  std::string icon;
  std::string displayIcon;
};

class RewardSpriteConfig : public Table {
 public:
  std::vector<RewardSpriteConfigData> rewardSpriteConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // The small icon's sprite name; empty (no sprite) when the kind has no row.
  std::string GetRewardSprite(RewardType rewardType) const;
  RewardSpriteConfigData GetRewardSpriteData(RewardType rewardType) const;
};

}  // namespace BINGO
