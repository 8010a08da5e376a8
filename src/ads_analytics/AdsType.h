// The two ad kinds: interstitials between screens and rewarded videos asked for by the player.
#pragma once

namespace BINGO {

enum class AdsType : int { IV = 0, RV = 1 };

}  // namespace BINGO
