// Reward boxes: seven sub-tables of rows offered by the player's balance of a limiting kind.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "basics/RewardType.h"
#include "tables/Holdings.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct RandomBoxRewardConfigData {
  std::string name;
  RewardType rewardType = RewardType::Null;
  Vector2Int rewardClamp;  // x = y: a fixed amount
  RewardType limitRewardType = RewardType::Null;  // Null: the sub-table's kind
  Vector2Int countClamp;   // available while x <= balance < y
  float weight = 0;
};

class RandomBoxRewardConfig {
 public:
  RewardType rewardType = RewardType::Null;
  std::vector<RandomBoxRewardConfigData> randomBoxCash1RewardConfigDatas;

  void LoadBuiltin(const Builtin::Json& json);
  // The last row whose bracket holds the balance, walking until a row's bracket starts above
  // it; the empty record when none.
  RandomBoxRewardConfigData GetAvailableRandomData(const Holdings& holdings) const;
  // As GetAvailableRandomData; null when no row is available.
  const RandomBoxRewardConfigData* FindAvailable(const Holdings& holdings) const;
};

class RandomBoxConfig : public Table, public ISetData {
 public:
  RandomBoxRewardConfig mCash1, mCash2, mCash3, mCash4, mWalmart, mAmazon, mGold;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Each text row: cell 1 names a sub-table, cell 2 a kind, cell 4 a range "a~b" or "F#a~b".
  void SetData(const TableRows& content) override;

  // The sub-tables in draw order, with their field names.
  std::array<RandomBoxRewardConfig*, 7> SubTables();
  std::array<const RandomBoxRewardConfig*, 7> SubTables() const;
  static constexpr std::array<std::string_view, 7> kSubTableNames{
      "mCash1", "mCash2", "mCash3", "mCash4", "mWalmart", "mAmazon", "mGold"};

  RandomBoxRewardConfigData GetRandomReward(const Holdings& holdings) const;
  RandomBoxRewardConfigData GetDailyFirstRandomReward(const Holdings& holdings) const { return GetCash3(holdings); }
  RandomBoxRewardConfigData GetCash3(const Holdings& holdings) const { return mCash3.GetAvailableRandomData(holdings); }
};

}  // namespace BINGO
