// The slot machine's rules: the three amounts shown under the reels, which add up to the
// prize, and the scripted first win.
#pragma once

#include <array>
#include <string>

#include "platform/system/Random.h"
#include "basics/RewardType.h"

namespace BINGO::SlotRules {

// The first play of a player's life: three "$10.00" and $30 (cents).
constexpr int kFirstWinCash = 3000;
constexpr const char* kFirstWinAmountText = "$10.00";
constexpr int kSpread = 100;  // the amounts move off a third of the prize by [-100, 100)

// third + r1, third + r2 and the rest, with third = prize / 3.
std::array<int, 3> SplitPrize(int prize, int r1, int r2);
// How far the first two amounts may move off a third: 100, or half a third when the prize
// is too small for that (so that no amount falls below zero).
int SpreadFor(int prize);
// SplitPrize with r1 and r2 drawn in [-SpreadFor, SpreadFor).
std::array<int, 3> DrawSplit(int prize, Platform::RandomGenerator& random);
// Plain integers for Gold, dollars of cents for every other kind.
std::string AmountText(RewardType type, int amount);

}  // namespace BINGO::SlotRules
