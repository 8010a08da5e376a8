// The sprites of a reward kind from the reward sprite table: the small icon and the large
// display icon, found by their short names in Sprites/rewards/. A kind without a row (logged by the table) or a missing image gives none.
#pragma once

#include <memory>

#include "basics/RewardType.h"

namespace Platform {
class Sprite;
}

namespace BINGO::RewardSprites {

std::shared_ptr<Platform::Sprite> Icon(RewardType type);
std::shared_ptr<Platform::Sprite> DisplayIcon(RewardType type);

}  // namespace BINGO::RewardSprites
