/*
 * Turns a sprite name from a table into a loaded sprite: both icon lookups read a row's name and
 * pass it to Named, which resolves it before loading.
 */
#include "rewards/RewardSprites.h"

#include <string>

#include "platform/resources/Resources.h"
#include "platform/ui/Sprite.h"
#include "tables/ConfigManager.h"
#include "tables/RewardSpriteConfig.h"

namespace BINGO::RewardSprites {

// A name with a slash is kept as it is, while "icon_gold" becomes "Sprites/rewards/icon_gold". An
// empty name stays empty, which tells Named to skip the load.
std::string ResourceName(std::string_view name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string_view::npos) return std::string(name);
  return "Sprites/rewards/" + std::string(name);
}

std::shared_ptr<Platform::Sprite> Named(std::string_view name) {
  const std::string resource = ResourceName(name);
  return resource.empty() ? nullptr : Platform::Resources::Load<Platform::Sprite>(resource);
}

std::shared_ptr<Platform::Sprite> Icon(RewardType type) {
  return Named(ConfigManager::RewardSpriteConfig().GetRewardSpriteData(type).icon);
}

std::shared_ptr<Platform::Sprite> DisplayIcon(RewardType type) {
  return Named(ConfigManager::RewardSpriteConfig().GetRewardSpriteData(type).displayIcon);
}

}  // namespace BINGO::RewardSprites
