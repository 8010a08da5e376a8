/*
 * Picks a box reward in two stages: each sub-table offers at most one row, chosen by the player's
 * balance, and a weighted draw then picks among the offers. Table texts overwrite the amounts and
 * kinds of existing rows but leave their balance brackets and weights alone. The seven sub-tables
 * are handled by position, in step with kSubTableNames.
 */
#include "tables/RandomBoxConfig.h"

#include "tables/ConvertEnum.h"
#include "tables/TableRandom.h"

namespace BINGO {

void RandomBoxRewardConfig::LoadBuiltin(const Builtin::Json& json) {
  rewardType = Builtin::Kind(json, "rewardType");
  randomBoxCash1RewardConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "randomBoxCash1RewardConfigDatas"))
    randomBoxCash1RewardConfigDatas.push_back(
        {Builtin::String(row, "name"), Builtin::Kind(row, "rewardType"),
         Builtin::IntPair(row, "rewardClamp"), Builtin::Kind(row, "limitRewardType"),
         Builtin::IntPair(row, "countClamp"), Builtin::Float(row, "weight")});
}

RandomBoxRewardConfigData RandomBoxRewardConfig::GetAvailableRandomData(const Holdings& holdings) const {
  const RandomBoxRewardConfigData* row = FindAvailable(holdings);
  return row ? *row : RandomBoxRewardConfigData{};
}

// The result points into this table's rows, so it must not be kept across a load.
const RandomBoxRewardConfigData* RandomBoxRewardConfig::FindAvailable(const Holdings& holdings) const {
  const RandomBoxRewardConfigData* candidate = nullptr;
  for (const auto& row : randomBoxCash1RewardConfigDatas) {
    const RewardType kind = row.limitRewardType == RewardType::Null ? rewardType : row.limitRewardType;
    // The fraction is dropped before comparing, so a holding of 99.9 counts as 99 and does not
    // reach a bracket starting at 100.
    const int balance = static_cast<int>(holdings(kind));
    // Stopping here relies on rows sorted by countClamp.x. With brackets 0-100, 50-200 and 300-400
    // and a balance of 120, the second row becomes the candidate and the third ends the walk.
    if (balance < row.countClamp.x) break;
    if (InBracket(balance, row.countClamp)) candidate = &row;
  }
  return candidate;
}

// The order must match kSubTableNames, because loading and SetData pair the two arrays by index.
std::array<RandomBoxRewardConfig*, 7> RandomBoxConfig::SubTables() {
  return {&mCash1, &mCash2, &mCash3, &mCash4, &mWalmart, &mAmazon, &mGold};
}

std::array<const RandomBoxRewardConfig*, 7> RandomBoxConfig::SubTables() const {
  return {&mCash1, &mCash2, &mCash3, &mCash4, &mWalmart, &mAmazon, &mGold};
}

void RandomBoxConfig::LoadBuiltin(const Builtin::Json& json) {
  auto tables = SubTables();
  for (size_t i = 0; i < tables.size(); ++i)
    tables[i]->LoadBuiltin(Builtin::Member(json, kSubTableNames[i]));
}

void RandomBoxConfig::SetData(const TableRows& content) {
  auto tables = SubTables();
  for (const auto& row : content) {
    const std::string& tableName = Cell(row, 1, "RandomBoxConfig");
    const std::string& kindCell = Cell(row, 2, "RandomBoxConfig");
    const std::string& amountCell = Cell(row, 4, "RandomBoxConfig");
    RandomBoxRewardConfig* table = nullptr;
    for (size_t i = 0; i < tables.size(); ++i)
      if (kSubTableNames[i] == tableName) table = tables[i];
    // Unknown sub-tables, unknown kinds and unreadable amounts skip the row before anything is
    // changed.
    if (!table) continue;

    RewardType kind;
    if (!ConvertEnum::TryParse(kindCell, kind)) continue;
    // "50#10~20" gives the fixed amount 50 and the range 10~20; without '#', the whole cell is the
    // range.
    const auto hash = amountCell.find('#');
    std::optional<int> fixed;
    if (hash != std::string::npos) {
      fixed = TryParseInt(std::string_view(amountCell).substr(0, hash));
      if (!fixed) continue;
    }
    const auto range = TryParseIntRange(
        hash == std::string::npos ? std::string_view(amountCell)
                                  : std::string_view(amountCell).substr(hash + 1),
        false);
    if (!range) continue;

    auto& rows = table->randomBoxCash1RewardConfigDatas;
    const auto retype = [kind](RandomBoxRewardConfigData& r) {
      if (kind != RewardType::Null) r.rewardType = kind;
    };
    // The fixed amount goes only to rows whose two ends are equal. They stay equal, so the range
    // loop below passes over them. Rows of weight 0 are untouched by both loops.
    if (fixed) {
      for (auto& r : rows) {
        if (r.weight == 0 || r.rewardClamp.x != r.rewardClamp.y) continue;
        r.rewardClamp = {*fixed, *fixed};
        retype(r);
      }
    }
    for (auto& r : rows) {
      if (r.weight == 0 || r.rewardClamp.x == r.rewardClamp.y) continue;
      r.rewardClamp = *range;
      retype(r);
    }
  }
}

RandomBoxRewardConfigData RandomBoxConfig::GetRandomReward(const Holdings& holdings) const {
  std::vector<RandomBoxRewardConfigData> offered;
  std::vector<float> weights;
  for (const auto* table : SubTables()) {
    const RandomBoxRewardConfigData* row = table->FindAvailable(holdings);
    if (!row) continue;
    // Both lists grow together, so the index drawn from weights is also valid in offered.
    weights.push_back(row->weight);
    offered.push_back(*row);
  }
  const int chosen = TableRandom::PickByWeight(weights);
  // A negative index means nothing was drawn, and the caller gets an empty record of kind Null.
  return chosen < 0 ? RandomBoxRewardConfigData{} : offered[chosen];
}

}  // namespace BINGO
