// The draw of the home screen's random bubble: coins, gift-card money or prize pieces, picked
// by weights that depend on what the player holds; the first draw may be an iPhone piece.
#pragma once

#include <optional>
#include <vector>

#include "basics/RewardType.h"
#include "core/save/ItemData_Prize.h"
#include "platform/engine/ResetHooks.h"

namespace BINGO {

class RandomBubbleHelper {
 public:
  using Jackpot = ItemData_Prize::Jackpot;

  static inline bool IsFristGet = false;
  static void SetFristGetRandomBubble() { IsFristGet = true; }

  // One weight per table row, truncated; 0 for a row whose kind the bubble cannot pay.
  static std::vector<int> GetRandomBubbleWeight();
  // The weight of the kind's step at the player's holding; 0 at or over the row's max.
  static float GetWeightFromSteps(RewardType kind);
  // Coins or cents drawn for the kind (tenths of a piece for iPhone14); 0 for other kinds.
  static int GetRewardCountNoPrize(RewardType kind);
  // The rounding of a drawn amount: coins to a half hundred, cents to a quarter dollar.
  static int RoundDrawn(RewardType kind, int drawn);
  // A new draw; none when no row can pay anything.
  static std::optional<Jackpot> GetRwardTypeFromWeight();

  // The draw waiting for its claim: made on the first tap, kept when the player declines.
  static const Jackpot* Pending() { return pending_ ? &*pending_ : nullptr; }
  static const Jackpot* PendingOrDraw();
  static void ClearPending() { pending_.reset(); }

 private:
  static inline std::optional<Jackpot> pending_;
  static void ResetStatics() {
    IsFristGet = false;
    pending_.reset();
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
