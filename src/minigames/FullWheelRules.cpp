/*
 * Works out a spin's result from the table rows and the player's balances, which come in through
 * the holdings callback. PayingStep is the gate: Weights gives a row 0 when it returns null, and
 * both Pick and CanLand try FirstRewardStep before they look at the weights, so the two agree on
 * whether a spin can land. These functions keep no state of their own between calls.
 */
#include "minigames/FullWheelRules.h"

#include <algorithm>

#include "basics/RandomChoice.h"
#include "basics/text/NumberFormat.h"
#include "core/Extension.h"

namespace BINGO::FullWheelRules {

namespace {
constexpr int kMostIcons = 30;
}  // namespace

bool StoresKind(RewardType kind) {
  switch (kind) {
    case RewardType::Gold:
    case RewardType::Cash:
    case RewardType::ScratchCard:
    case RewardType::BingoCard:
    case RewardType::Amazon:
    case RewardType::Walmart:
    case RewardType::BingoCard_120:
      return true;
    default:
      return IsRealPrize(kind);
  }
}

bool CountsInCents(RewardType kind) {
  return kind == RewardType::Cash || kind == RewardType::Amazon || kind == RewardType::Walmart;
}

const WheelConfigDataStep* PayingStep(const std::vector<WheelConfigData>& rows, int row, int segments,
                                      const Holdings& holdings) {
  // Rows beyond the wheel's segments have nothing to land on: with ten rows and eight segments,
  // rows 8 and 9 return null here.
  if (row < 0 || row >= segments || row >= static_cast<int>(rows.size())) return nullptr;
  const WheelConfigData& data = rows[static_cast<size_t>(row)];
  if (!StoresKind(data.rewardType)) return nullptr;
  const WheelConfigDataStep* step = WheelConfig::StepFor(data, static_cast<float>(holdings(data.rewardType)));
  return step && step->rewardClamp.x > 0 ? step : nullptr;
}

const WheelConfigDataStep* FirstRewardStep(const std::vector<WheelConfigData>& rows, int row, int segments,
                                           const Holdings& holdings) {
  if (const WheelConfigDataStep* step = PayingStep(rows, row, segments, holdings)) return step;
  // PayingStep may have failed on the row number itself, so the bounds are tested again before
  // rows is indexed. A row of -1, meaning no first reward, ends here.
  if (row < 0 || row >= segments || row >= static_cast<int>(rows.size())) return nullptr;
  const WheelConfigData& data = rows[static_cast<size_t>(row)];
  if (!StoresKind(data.rewardType) || data.wheelConfigDataSteps.empty()) return nullptr;
  const WheelConfigDataStep& first = data.wheelConfigDataSteps.front();
  return first.rewardClamp.x > 0 ? &first : nullptr;
}

std::vector<float> Weights(const std::vector<WheelConfigData>& rows, int segments, const Holdings& holdings) {
  std::vector<float> weights;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const WheelConfigDataStep* step = PayingStep(rows, i, segments, holdings);
    // A row that cannot pay still gets an entry, so a position in the list stays equal to its row
    // number. A negative table weight counts as 0.
    weights.push_back(step ? std::max(step->weight, 0.f) : 0.f);
  }
  return weights;
}

std::optional<Outcome> Pick(const std::vector<WheelConfigData>& rows, int segments, const Holdings& holdings,
                            int firstRewardRow) {
  if (const WheelConfigDataStep* first = FirstRewardStep(rows, firstRewardRow, segments, holdings))
    return Outcome{firstRewardRow, rows[static_cast<size_t>(firstRewardRow)].rewardType, Amount(*first)};
  const std::vector<float> weights = Weights(rows, segments, holdings);
  int row = RandomChoice::DrawByWeight(weights);
  // The draw may land exactly on the total: that is the last row that can win.
  for (int i = static_cast<int>(weights.size()) - 1; i >= 0 && row < 0; --i)
    if (weights[static_cast<size_t>(i)] > 0) row = i;
  if (row < 0) return std::nullopt;
  // Asked again for the drawn row and used without a null test, which relies on holdings giving
  // the same balance as it did for the weights.
  const WheelConfigDataStep* step = PayingStep(rows, row, segments, holdings);
  return Outcome{row, rows[static_cast<size_t>(row)].rewardType, Amount(*step)};
}

bool CanLand(const std::vector<WheelConfigData>& rows, int segments, const Holdings& holdings, int firstRewardRow) {
  if (FirstRewardStep(rows, firstRewardRow, segments, holdings)) return true;
  const std::vector<float> weights = Weights(rows, segments, holdings);
  return std::any_of(weights.begin(), weights.end(), [](float w) { return w > 0; });
}

int Amount(const WheelConfigDataStep& step) {
  const int x = step.rewardClamp.x, y = step.rewardClamp.y;
  // With x = 5 and y = 8 the draw gives 5, 6 or 7; with y = 5 or y = 0 it gives 5.
  return y > x ? RandomChoice::RandInt(x, y - 1) : x;
}

int TeaserAmount(const WheelConfigData& row) {
  return row.wheelConfigDataSteps.empty() ? 0 : Amount(row.wheelConfigDataSteps.front());
}

std::string AmountText(RewardType kind, int amount) {
  if (CountsInCents(kind)) return Extension::GetCashText(amount);
  if (kind == RewardType::ScratchCard) return NumberFormat::Shortest(static_cast<double>(amount) / 100);
  return std::to_string(amount);
}

int IconCount(RewardType kind, int amount) {
  // A win of 45 pieces flies as 30 icons, and an amount of 0 still flies one.
  if (IsRealPrize(kind) || kind == RewardType::LuckyPuzzle) return std::clamp(amount, 1, kMostIcons);
  return 10;
}

}  // namespace BINGO::FullWheelRules
