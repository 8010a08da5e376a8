/*
 * Turns the prize tables and the stored holdings into jackpot entries, bubbles, daily prizes and
 * lucky prizes. Normally a kind is picked, passed through CheckMax and sized by
 * GetRealRewardNumber, and both of those rest on the projection from GetAddAwardNumber. The ring,
 * the bubbles and the daily prize are stored through SaveManager, where later projections count
 * them, so the order of draws matters. A lucky prize is only returned to the caller.
 */
#include "rewards/PrizeDataHelper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Extension.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "basics/text/Format.h"
#include "tables/ConfigManager.h"

namespace BINGO {
namespace {

// Entries store their size as a whole number of tenths: an AwardCount of 25 is 2.5 pieces.
float Pieces(const ItemData_Prize::Jackpot& entry) { return static_cast<float>(entry.AwardCount) / 10.f; }

// The cast cuts off whatever lies beyond the first decimal, so 1.25 pieces are stored as 12
// tenths.
int Tenths(float pieces) { return static_cast<int>(pieces * 10.f); }

}  // namespace

// The list must hold at least one element, since an empty one would ask for a number between 0 and
// -1.
int PrizeDataHelper::RandomIndex(int count) { return Extension::GetRandNum(0, count - 1); }

// With 3 pieces stored, an unclaimed jackpot entry of 20 tenths, a daily entry of 10 and a bubble
// of 5, the result is 3 + 2 + 1 + 2 * 0.5 = 7. Jackpot and bubble matches overwrite each other,
// while daily matches add up.
float PrizeDataHelper::GetAddAwardNumber(RewardType type, PrizeGetPos /*pos*/) {
  float projected = SaveManager::GetItem<float>(type);
  float jackpot = 0;
  for (const auto& entry : SaveManager::RealJackpotData())
    if (entry.rewardType == type && !entry.HasClaimed) jackpot = Pieces(entry);
  projected += jackpot;
  for (const auto& entry : SaveManager::DaliyPrizeData())
    if (entry.rewardType == type) projected += Pieces(entry);
  float bubble = 0;
  for (const auto& entry : SaveManager::RealBubbleData())
    if (entry.rewardType == type) bubble = Pieces(entry);
  return projected + 2 * bubble;
}

RewardType PrizeDataHelper::CheckMax(RewardType type, PrizeGetPos pos) {
  if (type == RewardType::Cash) return type;
  const float max = ConfigManager::PrizeDataConfig().GetPrizeItemData(type).max;
  // A max of -1 means no cap. Reaching the cap is enough: with a max of 10, a projection of
  // exactly 10 already gives LuckyPuzzle.
  if (max != -1 && GetAddAwardNumber(type, pos) >= max) return RewardType::LuckyPuzzle;
  return type;
}

float PrizeDataHelper::GetRealRewardNumber(RewardType type, PrizeGetPos pos) {
  if (type == RewardType::LuckyPuzzle) return 0;
  const auto& daily = ConfigManager::DailyPrizeConfig();
  if (type == RewardType::Cash) return static_cast<float>(daily.CashReward);
  const float p = GetAddAwardNumber(type, pos);
  const auto steps = ConfigManager::RewardConfig().GetRewardConfigData(type).rewardConfigCountSteps;
  float value = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto& step = steps[i];
    // Steps are half-open: with steps 0 to 5 and 5 to 10, a projection of 5 falls in the second.
    // The loop does not stop at a match, so the last of several overlapping steps decides, and 0
    // remains when none matches.
    if (!(step.stepClamp.x <= p && p < step.stepClamp.y) || step.rewardCountList.empty()) continue;
    const int index = RandomIndex(static_cast<int>(step.rewardCountList.size()));
    value = step.rewardCountList[index];
    GameManager::Log(Format("获取最终奖励数值{0}随机下标{1}阈值阶段{2}类型{3}", value, index,
                            static_cast<int>(i), RewardTypeName(type)));
    // Daily positions replace the random value by the threshold with the same index as the step.
    // If the table is too short, the random value stays and an error is logged.
    if (pos == PrizeGetPos::DailyPrize_1 || pos == PrizeGetPos::DailyPrize_2) {
      if (i < daily.threshold.size()) {
        value = daily.threshold[i];
      } else {
        GameManager::Error(std::string("[DailyPrizeConfig]no threshold for step ") + std::to_string(i));
      }
    }
  }
  return value;
}

RewardType PrizeDataHelper::FindMini(const std::vector<RewardType>& kinds) {
  if (kinds.empty()) throw std::invalid_argument("PrizeDataHelper::FindMini needs a candidate");
  RewardType chosen = kinds.front();
  float best = GetAddAwardNumber(chosen);
  for (RewardType kind : kinds) {
    const float value = GetAddAwardNumber(kind);
    // Equality also replaces the choice, so for projections 4, 2, 2 the third candidate wins.
    if (best >= value) {
      chosen = kind;
      best = value;
    }
  }
  return chosen;
}

int PrizeDataHelper::FromWeight(const std::vector<int>& weights) {
  int64_t total = 0;
  for (int w : weights)
    if (w != 0) total += w;
  // Without any weight there is no random draw; r is 0 and the overload falls through to index 0.
  const int r = total > 0 ? Extension::GetRandNum(0, static_cast<int>(total) - 1) : 0;
  return FromWeight(weights, r);
}

int PrizeDataHelper::FromWeight(const std::vector<int>& weights, int r) {
  int64_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] == 0) continue;
    running += weights[i];
    if (running >= r) return static_cast<int>(i);
  }
  return 0;
}

// ---- Jackpot ring ----

void PrizeDataHelper::SetRealJackpot() {
  const auto& prizes = ConfigManager::PrizeDataConfig();
  if (prizes.jackpotDatas.empty()) {
    GameManager::Error(std::string("[PrizeDataConfig]no jackpot rows"));
    return;
  }
  const int last = static_cast<int>(prizes.jackpotDatas.size()) - 1;
  // The refresh count selects the row and stays on the last usable one: a count of 9 gives row 6
  // with seven or more rows, row 3 with four. The check for an empty table above keeps the upper
  // bound from dropping below 0.
  const int row = std::clamp(SaveManager::RefreshPrizeCount(), 0, std::min(6, last));
  std::vector<PrizeItemData> items;
  for (RewardType kind : prizes.jackpotDatas[row].Jackpots)
    items.push_back(prizes.GetPrizeItemData(CheckMax(kind, PrizeGetPos::Draw)));
  Shuffle(items);
  // The previous ring stays stored until the end, so these sizes still count its unclaimed
  // entries, while the new entries do not count one another.
  std::vector<Jackpot> entries;
  for (const auto& item : items)
    entries.push_back({false, item.itemType, Tenths(GetRealRewardNumber(item.itemType, PrizeGetPos::Draw))});
  SaveManager::SetRealJackpotData(std::move(entries));
}

// Builds the ring on first use and returns a copy, so changing the result does not change the
// save.
std::vector<PrizeDataHelper::Jackpot> PrizeDataHelper::GetCurJackpot() {
  if (SaveManager::RealJackpotData().empty()) SetRealJackpot();
  return SaveManager::RealJackpotData();
}

std::vector<PrizeDataHelper::Jackpot> PrizeDataHelper::GetResJackpot() {
  std::vector<Jackpot> rest;
  for (const auto& entry : GetCurJackpot())
    if (!entry.HasClaimed) rest.push_back(entry);
  return rest;
}

// Claimed entries keep their place with weight 0, so a position in this list is also the entry's
// index in the stored ring.
std::vector<int> PrizeDataHelper::GetJackPotWeight() {
  const auto& prizes = ConfigManager::PrizeDataConfig();
  std::vector<int> weights;
  // An unclaimed entry keeps a chance: a weight below 1 (or a kind without a row) would make
  // the jackpot impossible to finish.
  for (const auto& entry : SaveManager::RealJackpotData())
    weights.push_back(entry.HasClaimed ? 0 : std::max(1, static_cast<int>(prizes.GetWeightFromType(entry.rewardType))));
  return weights;
}

// An empty ring also counts as fully claimed, because nothing in it is left unclaimed.
bool PrizeDataHelper::CheckJackpotAllHas() {
  for (const auto& entry : SaveManager::RealJackpotData())
    if (!entry.HasClaimed) return false;
  return true;
}

namespace {
// Returns a reference into the stored ring, which is how SetJackpotHas changes the saved entry. It
// does not build a missing ring, so an index into an empty one throws.
ItemData_Prize::Jackpot& JackpotAt(int index) {
  auto& list = SaveManager::RealJackpotData();
  if (index < 0 || index >= static_cast<int>(list.size()))
    throw std::out_of_range("PrizeDataHelper: no jackpot entry " + std::to_string(index));
  return list[index];
}
}  // namespace

void PrizeDataHelper::SetJackpotHas(int index) { JackpotAt(index).HasClaimed = true; }
bool PrizeDataHelper::GetJackpotHas(int index) { return JackpotAt(index).HasClaimed; }
float PrizeDataHelper::GetAwardCount(int index) { return Pieces(JackpotAt(index)); }
RewardType PrizeDataHelper::GetAwardType(int index) { return JackpotAt(index).rewardType; }
// Raises only the count; the ring changes when SetRealJackpot next runs and reads it.
void PrizeDataHelper::AddRefreshCount() { SaveManager::SetRefreshPrizeCount(SaveManager::RefreshPrizeCount() + 1); }

// ---- Prize bubbles ----

void PrizeDataHelper::SetCurBubble() {
  const auto& config = ConfigManager::PrizeBubbleConfig();
  std::vector<RewardType> candidates = config.RandomRewards;
  Shuffle(candidates);
  int count = config.NeedCount;
  if (count > static_cast<int>(candidates.size())) {
    GameManager::Error(std::string("[PrizeBubbleConfig]NeedCount exceeds the candidates"));
    count = static_cast<int>(candidates.size());
  }
  std::vector<Jackpot> bubbles;
  for (int i = 0; i < count; ++i) {
    // The fixed kind takes the first place and the first shuffled candidate is dropped: a count of
    // 3 over A, B, C, D gives the fixed kind, B and C. A count of 0 leaves out the fixed kind too.
    const RewardType kind = CheckMax(i == 0 ? config.FixedReward : candidates[i], PrizeGetPos::Bubble);
    bubbles.push_back({false, kind, Tenths(GetRealRewardNumber(kind, PrizeGetPos::Bubble))});
  }
  SaveManager::SetRealBubbleData(std::move(bubbles));
}

std::vector<PrizeDataHelper::Jackpot> PrizeDataHelper::GetCurBubble() { return SaveManager::RealBubbleData(); }

float PrizeDataHelper::GetBubbleCount(RewardType type) {
  for (const auto& entry : SaveManager::RealBubbleData())
    if (entry.rewardType == type) return Pieces(entry);
  return 0;
}

// Erases one entry at most from the stored list itself; a kind without a bubble changes nothing.
void PrizeDataHelper::ClearBubble(RewardType type) {
  auto& list = SaveManager::RealBubbleData();
  const auto it = std::find_if(list.begin(), list.end(), [type](const Jackpot& e) { return e.rewardType == type; });
  if (it != list.end()) list.erase(it);
}

// ---- Daily and lucky prizes ----

void PrizeDataHelper::SetDailyPrizeReward(int day) {
  Jackpot entry;
  if (day == 1) {
    entry = RandomOneRrizeReward(PrizeGetPos::DailyPrize_1);
    // Day 1 keeps the drawn kind but overwrites its size with 100 tenths, which is 10.
    entry.AwardCount = 100;
  } else {
    entry = RandomOneRrizeReward(PrizeGetPos::DailyPrize_2);
  }
  SaveManager::SetDaliyPrizeData({entry});
}

// An empty store is filled with the day 1 prize before it is read.
std::vector<PrizeDataHelper::Jackpot> PrizeDataHelper::GetDaliyPrizeData() {
  if (SaveManager::DaliyPrizeData().empty()) SetDailyPrizeReward(1);
  return SaveManager::DaliyPrizeData();
}

float PrizeDataHelper::GettDaliyPrizeCount(RewardType type) {
  for (const auto& entry : SaveManager::DaliyPrizeData())
    if (entry.rewardType == type) return Pieces(entry);
  return 0;
}

PrizeDataHelper::Jackpot PrizeDataHelper::DrawPrize(PrizeGetPos pos, bool removeIPhone14,
                                                    bool alwaysMini, RewardType capped) {
  // Works on a copy, so the removal and the shuffle below leave the configured list as it is.
  std::vector<RewardType> candidates = ConfigManager::DailyPrizeConfig().RandomRewards;
  if (removeIPhone14) {
    const auto it = std::find(candidates.begin(), candidates.end(), RewardType::iPhone14);
    if (it != candidates.end()) candidates.erase(it);
  }
  if (candidates.empty()) {
    GameManager::Error(std::string("[DailyPrizeConfig]no prize candidates; cash is given instead"));
    return {false, RewardType::Cash, Tenths(GetRealRewardNumber(RewardType::Cash, pos))};
  }
  // FindMini takes the later of equal candidates, so shuffling first lets chance settle ties.
  Shuffle(candidates);
  const RewardType kind = alwaysMini ? FindMini(candidates) : candidates.front();
  RewardType k = CheckMax(kind, pos);
  // A capped kind would be sized 0 as LuckyPuzzle, so the caller's substitute takes its place;
  // that substitute is not checked against a cap again.
  if (k == RewardType::LuckyPuzzle) k = capped;
  return {false, k, Tenths(GetRealRewardNumber(k, pos))};
}

// The first daily position takes the front of the shuffled list; other positions take the kind
// with the smallest projection. Cash stands in for a capped kind.
PrizeDataHelper::Jackpot PrizeDataHelper::RandomOneRrizeReward(PrizeGetPos pos) {
  const bool removeIPhone = CheckMax(RewardType::iPhone14, pos) == RewardType::LuckyPuzzle;
  return DrawPrize(pos, removeIPhone, pos != PrizeGetPos::DailyPrize_1, RewardType::Cash);
}

// The caller can bar the kind even below its cap, but passing false does not bring it back once
// the cap is reached.
PrizeDataHelper::Jackpot PrizeDataHelper::GetLuckyPrizeReward(bool RemoveIPhone14) {
  const bool removeIPhone =
      RemoveIPhone14 || CheckMax(RewardType::iPhone14, PrizeGetPos::Claim) == RewardType::LuckyPuzzle;
  return DrawPrize(PrizeGetPos::Claim, removeIPhone, true, RewardType::BingoCard_120);
}

}  // namespace BINGO
