// The sprites that tables name. A table names a sprite by its resource name
// ("Sprites/bingo/IconGold") or by a short name ("icon_gold", "prize_iphone14") that lives in
// Sprites/rewards/. A kind without a row (logged by the table) or a missing image gives none.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "basics/RewardType.h"

namespace Platform {
class Sprite;
}

namespace BINGO::RewardSprites {

// The resource name of a table's sprite name; "" for none.
std::string ResourceName(std::string_view name);
// The sprite of a table's sprite name; none for "" or a missing image (with a warning).
std::shared_ptr<Platform::Sprite> Named(std::string_view name);

// The reward sprite table's small icon and large display icon of a kind.
std::shared_ptr<Platform::Sprite> Icon(RewardType type);
std::shared_ptr<Platform::Sprite> DisplayIcon(RewardType type);

}  // namespace BINGO::RewardSprites
