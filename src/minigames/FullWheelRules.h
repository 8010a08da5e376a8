// What the normal and cash wheels decide: which segment a spin lands on, what it pays and
// how an amount reads. A segment is only landed on when it can pay what it shows: it has a
// table row of a kind the save store keeps, with a bracket for the player's balance whose
// amounts start above 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "basics/RewardType.h"
#include "tables/Holdings.h"
#include "tables/WheelConfig.h"

namespace BINGO::FullWheelRules {

// The kinds the save store keeps a count of.
bool StoresKind(RewardType kind);
// Amounts of these kinds are cents and read as cash: Cash, Amazon, Walmart.
bool CountsInCents(RewardType kind);

// The bracket that pays row `row` (0-based) of a wheel with `segments` segments, or null.
const WheelConfigDataStep* PayingStep(const std::vector<WheelConfigData>& rows, int row, int segments,
                                      const Holdings& holdings);
// The bracket that pays a due first reward on row `row`: the one for the balance, else the
// row's first (the first reward is fixed); null when the row cannot pay at all.
const WheelConfigDataStep* FirstRewardStep(const std::vector<WheelConfigData>& rows, int row, int segments,
                                           const Holdings& holdings);
// Each row's weight for the player's holdings; 0 for a row that cannot pay.
std::vector<float> Weights(const std::vector<WheelConfigData>& rows, int segments, const Holdings& holdings);

struct Outcome {
  int row = -1;  // 0-based: segment row + 1
  RewardType kind = RewardType::Null;
  int amount = 0;
};
// The first reward row when one is due (`firstRewardRow` >= 0) and it can pay, whatever its
// weight; otherwise a weighted draw. None when no row can pay.
std::optional<Outcome> Pick(const std::vector<WheelConfigData>& rows, int segments, const Holdings& holdings,
                            int firstRewardRow);
// Whether Pick can land anywhere.
bool CanLand(const std::vector<WheelConfigData>& rows, int segments, const Holdings& holdings, int firstRewardRow);

// A random amount of the bracket: rewardClamp.x up to rewardClamp.y excluded, or x itself
// when the range holds a single number (x >= y).
int Amount(const WheelConfigDataStep& step);
// A teaser for a segment: an amount of its first bracket; 0 without brackets.
int TeaserAmount(const WheelConfigData& row);
// "$1.50" for cents, "0.75" for scratch cards (hundredths of a card), "250" otherwise.
std::string AmountText(RewardType kind, int amount);
// Icons that fly for a win: one per prize piece, 10 otherwise.
int IconCount(RewardType kind, int amount);

}  // namespace BINGO::FullWheelRules
