/*
 * Loads the reward kinds with their nested amount steps from JSON and answers lookups by kind.
 * Most lookups read this object, but GetStepClamp_3 is static and reads the live holder's table. A
 * missing row is reported with a default result in the member lookups and thrown as an error in
 * the static one.
 */
#include "tables/RewardConfig.h"

#include "tables/ConfigManager.h"
#include "tables/TableDiagnostics.h"
#include "tables/TableError.h"

namespace BINGO {

void RewardConfig::LoadBuiltin(const Builtin::Json& json) {
  rewardConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "rewardConfigDatas")) {
    RewardConfigData data{Builtin::String(row, "name"), Builtin::Kind(row, "rewardType"),
                          Builtin::Float(row, "weight"), Builtin::Int(row, "max"), {}};
    for (const auto& step : Builtin::Member(row, "rewardConfigCountSteps"))
      data.rewardConfigCountSteps.push_back({Builtin::String(step, "step"),
                                             Builtin::Floats2(step, "stepClamp"),
                                             Builtin::Floats(step, "rewardCountList")});
    rewardConfigDatas.push_back(std::move(data));
  }
}

RewardConfigData RewardConfig::GetRewardConfigData(RewardType type) const {
  for (const auto& row : rewardConfigDatas)
    if (row.rewardType == type) return row;
  TableDiagnostics::Error("[RewardConfig]Data not found!");
  return {};
}

// ConfigManager::RewardConfig itself throws std::logic_error when there is no holder or table, so
// callers can meet two kinds of exception.
FloatPair RewardConfig::GetStepClamp_3(RewardType type) {
  for (const auto& row : ConfigManager::RewardConfig().rewardConfigDatas) {
    if (row.rewardType != type) continue;
    // Only the first row of the kind counts: if it is too short, the search ends and the throw
    // below follows.
    if (row.rewardConfigCountSteps.size() < 3) break;
    return row.rewardConfigCountSteps[2].stepClamp;
  }
  throw TableError("RewardConfig: kind " + std::string(RewardTypeName(type)) +
                   " has no row with three steps");
}

int RewardConfig::GetBingoCardReward() const {
  for (const auto& row : rewardConfigDatas) {
    if (row.rewardType != RewardType::BingoCard) continue;
    // Checks both levels before indexing; an empty step list or amount list ends in the error
    // report and 0.
    if (row.rewardConfigCountSteps.empty() || row.rewardConfigCountSteps[0].rewardCountList.empty())
      break;
    // The cast drops the fraction, so a first amount of 2.9 gives 2.
    return static_cast<int>(row.rewardConfigCountSteps[0].rewardCountList[0]);
  }
  TableDiagnostics::Error("[RewardConfig]Data not found!");
  return 0;
}

}  // namespace BINGO
