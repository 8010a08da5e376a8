// The small flying reward icon of reward animations: shows the icon of a reward kind fitted
// into a 120 x 120 box. SetItem reads the reward sprite table, so it is defined here and
// links with whoever calls it (the reward display, which has the tables).
#pragma once

#include <string>

#include "core/Extension.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "basics/RewardType.h"
#include "tables/ConfigManager.h"
#include "tables/RewardSpriteConfig.h"

namespace BINGO {

class FlyItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mIcon;

  static constexpr float kIconBox = 120;

  // The reward sprite table's icon for `type` (no sprite when the table has none).
  void SetItem(RewardType type) {
    if (!mIcon.IsAlive()) return;
    const std::string name = ConfigManager::RewardSpriteConfig().GetRewardSprite(type);
    mIcon->sprite = name.empty() ? nullptr : Platform::Resources::Load<Platform::Sprite>(name);
    Extension::SetImageScaleMaxSize(mIcon.Get(), {kIconBox, kIconBox});
  }

  std::string_view TypeName() const override { return "FlyItem"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
