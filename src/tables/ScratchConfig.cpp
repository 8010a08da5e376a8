/*
 * Loads scratch rows, lets text updates change their kind and range, and deals nine-cell cards
 * from them. A deal first refreshes the weights for the player's balances, then picks two row
 * names, then fills the cells from those rows and shuffles them. The row objects are shared
 * through pointers, so weights written during a deal remain in the table, while the cells handed
 * out are separate records.
 */
#include "tables/ScratchConfig.h"

#include <algorithm>
#include <climits>

#include "tables/ConvertEnum.h"
#include "tables/TableDiagnostics.h"
#include "tables/TableError.h"
#include "tables/TableRandom.h"

namespace BINGO {

void ScratchConfig::LoadBuiltin(const Builtin::Json& json) {
  scratchRewardConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "scratchRewardConfigDatas")) {
    auto data = std::make_shared<ScratchRewardConfigData>();
    data->name = Builtin::String(row, "name");
    data->rewardType = Builtin::Kind(row, "rewardType");
    data->countRange = Builtin::Floats2(row, "countRange");
    data->thrList = Builtin::Ints(row, "thrList");
    data->thrWeightList = Builtin::Ints(row, "thrWeightList");
    data->weight = Builtin::Int(row, "weight");
    scratchRewardConfigDatas.push_back(std::move(data));
  }
}

void ScratchConfig::SetData(const TableRows& content) {
  for (const auto& row : content) {
    const std::string& name = Cell(row, 1, "ScratchConfig");
    const std::string& kindCell = Cell(row, 2, "ScratchConfig");
    // A range needs both ends here: "5~10" is taken, but a plain "5" gives nothing and the row is
    // skipped whole, its kind included.
    const auto range = TryParseFloatRange(Cell(row, 3, "ScratchConfig"), false);
    if (!range) continue;
    for (auto& data : scratchRewardConfigDatas) {
      if (data->name != name) continue;
      data->countRange = *range;
      RewardType kind;
      if (ConvertEnum::TryParse(kindCell, kind)) data->rewardType = kind;
      break;
    }
  }
}

// Appending INT_MAX once closes the last bracket, so thresholds 0, 100, 500 with weights 10, 5, 1
// give 5 for balance 100 and 1 for balance 700. The thresholds must ascend. When no bracket holds
// the balance, the weight keeps the value it last had.
void ScratchConfig::UpdateWeight(ScratchRewardConfigData& row, int balance) {
  if (std::find(row.thrList.begin(), row.thrList.end(), INT_MAX) == row.thrList.end())
    row.thrList.push_back(INT_MAX);
  for (size_t k = 0; k + 1 < row.thrList.size(); ++k) {
    if (!(row.thrList[k] <= balance && balance < row.thrList[k + 1])) continue;
    if (k < row.thrWeightList.size()) {
      row.weight = row.thrWeightList[k];
    } else {
      TableDiagnostics::Error("[ScratchConfig]no weight for bracket " + std::to_string(k) +
                              " of " + row.name);
    }
  }
}

std::vector<ScratchRow> ScratchConfig::GetDetailList(const Holdings& holdings) const {
  // This copies pointers, not rows: the weights below land in the table's own rows, yet a caller
  // may erase entries from the returned list without shrinking the table.
  std::vector<ScratchRow> rows = scratchRewardConfigDatas;
  for (const auto& row : rows) UpdateWeight(*row, static_cast<int>(holdings(row->rewardType)));
  return rows;
}

std::optional<std::string> ScratchConfig::DoItByWeight(const std::vector<ScratchRow>& list) {
  std::vector<float> weights;
  // One weight is pushed per row in list order, so the chosen index also addresses the list.
  for (const auto& row : list) weights.push_back(static_cast<float>(row->weight));
  const int chosen = TableRandom::PickByWeight(weights);
  if (chosen < 0) return std::nullopt;
  return list[chosen]->name;
}

std::vector<ScratchRewardConfigData> ScratchConfig::GetScratchRewards(ScratchPrize& prize, const Holdings& holdings,
                                                                    int scratchTime) const {
  std::vector<ScratchRow> rows = GetDetailList(holdings);
  std::optional<std::string> first = DoItByWeight(rows);
  const auto removeIf = [&rows](auto predicate) {
    rows.erase(std::remove_if(rows.begin(), rows.end(), predicate), rows.end());
  };
  const auto isGoldOrCash = [](const ScratchRow& r) {
    return r->rewardType == RewardType::Gold || r->rewardType == RewardType::Cash;
  };
  // Scratch times below 6 ignore the weighted draw and force the first name, Cash2 at 2 and Cash1
  // otherwise, so rows with these names must exist. Gold and cash rows then leave the second draw.
  if (scratchTime < 6) {
    first = scratchTime == 2 ? "Cash2" : "Cash1";
    removeIf(isGoldOrCash);
  } else if (first && first->find("Cash") != std::string::npos) {
    removeIf(isGoldOrCash);
  } else {
    // A first row whose name lacks "Cash" is paired with a cash row. The first row is judged by
    // its name but the others by kind, so cash rows need "Cash" in their names to keep the two
    // picks apart.
    removeIf([](const ScratchRow& r) { return r->rewardType != RewardType::Cash; });
  }
  const std::optional<std::string> second = DoItByWeight(rows);
  // The second draw fails when the filter leaves no row with a winning weight, for example when a
  // table has only gold and cash rows.
  if (!first || !second)
    throw TableError("ScratchConfig: no row can be drawn for a scratch card");
  return GetFinallyList(*first, *second, prize);
}

std::vector<ScratchRewardConfigData> ScratchConfig::DealCells(
    const std::string& first, const std::string& second, int n,
    const std::function<float(FloatPair)>& draw, ScratchPrize& prize) const {
  const auto find = [this](const std::string& name) -> const ScratchRewardConfigData& {
    for (const auto& row : scratchRewardConfigDatas)
      if (row->name == name) return *row;
    throw TableError("ScratchConfig: no row named \"" + name + "\"");
  };
  const ScratchRewardConfigData& firstRow = find(first);
  const ScratchRewardConfigData& secondRow = find(second);
  std::vector<ScratchRewardConfigData> cells;
  int sum = 0;
  for (int i = 0; i < 9; ++i) {
    const ScratchRewardConfigData& row = i < n ? firstRow : secondRow;
    ScratchRewardConfigData cell;
    cell.rewardType = row.rewardType;
    // The draw loses its fraction before the integer division: 100.7 with n = 6 gives 100 / 6 = 16
    // per cell. The cells of the second row are divided by the same n.
    cell.rewardCount = static_cast<int>(draw(row.countRange)) / n;
    // The prize adds up the rounded cells, so six cells of 16 pay 96 rather than 100 and the card
    // matches its payout.
    if (row.name == first) sum += cell.rewardCount;
    cells.push_back(std::move(cell));
  }
  prize = {firstRow.rewardType, sum};
  return cells;
}

std::vector<ScratchRewardConfigData> ScratchConfig::GetFinallyList(const std::string& first,
                                                                   const std::string& second,
                                                                   ScratchPrize& prize) const {
  // Five or six cells show the first row, leaving four or three for the second.
  const int n = TableRandom::RandInt(5, 6);
  auto cells = DealCells(first, second, n,
                         [](FloatPair r) { return TableRandom::RandFloat(r.x, r.y); }, prize);
  return TableRandom::RandListItems(cells);
}

}  // namespace BINGO
