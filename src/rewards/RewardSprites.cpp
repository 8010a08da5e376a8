#include "rewards/RewardSprites.h"

#include <string>

#include "platform/resources/Resources.h"
#include "platform/ui/Sprite.h"
#include "tables/ConfigManager.h"
#include "tables/RewardSpriteConfig.h"

namespace BINGO::RewardSprites {

namespace {

// The table names sprites by short name ("icon_gold"); they live in Sprites/rewards/.
std::shared_ptr<Platform::Sprite> Load(const std::string& name) {
  if (name.empty()) return nullptr;
  if (name.find('/') != std::string::npos) return Platform::Resources::Load<Platform::Sprite>(name);
  return Platform::Resources::Load<Platform::Sprite>("Sprites/rewards/" + name);
}

}  // namespace

std::shared_ptr<Platform::Sprite> Icon(RewardType type) {
  return Load(ConfigManager::RewardSpriteConfig().GetRewardSpriteData(type).icon);
}

std::shared_ptr<Platform::Sprite> DisplayIcon(RewardType type) {
  return Load(ConfigManager::RewardSpriteConfig().GetRewardSpriteData(type).displayIcon);
}

}  // namespace BINGO::RewardSprites
