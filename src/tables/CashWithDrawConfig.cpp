/*
 * Keeps withdrawal levels in two lists, gold and everything else, chosen by each level's kind.
 * LoadBuiltin creates the levels with their tasks; SetData then updates existing levels in place,
 * locating them through GetIdxByName. Levels are held by shared pointer, so code that already
 * holds one sees those updates.
 */
#include "tables/CashWithDrawConfig.h"

#include "tables/ConvertEnum.h"
#include "tables/TableError.h"

namespace BINGO {

// The kind is read to choose the list before the pointer is moved into it.
void CashWithDrawConfig::Add(WithdrawRow row) {
  (row->cashType == RewardType::Gold ? goldWithDrawConfigDatas : cashWithDrawConfigDatas)
      .push_back(std::move(row));
}

void CashWithDrawConfig::LoadBuiltin(const Builtin::Json& json) {
  cashWithDrawConfigDatas.clear();
  goldWithDrawConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "levels")) {
    auto data = std::make_shared<CashWithDrawConfigData>();
    data->name = Builtin::String(row, "name");
    data->cashTaskLevel = Builtin::String(row, "cashTaskLevel");
    data->cashType = Builtin::Kind(row, "cashType");
    data->cashCount = Builtin::Int(row, "cashCount");
    for (const auto& task : Builtin::Member(row, "cashTasks"))
      data->cashTasks.push_back({Builtin::Int(task, "taskType"), Builtin::Int(task, "bingoSlot"),
                                 Builtin::Int(task, "cashDay"), Builtin::Float(task, "subTime")});
    Add(std::move(data));
  }
}

void CashWithDrawConfig::SetData(const TableRows& content) {
  for (const auto& row : content) {
    RewardType kind;
    ConvertEnum::TryParse(Cell(row, 1, "CashWithDrawConfig"), kind);
    const auto [list, index] = GetIdxByName(Cell(row, 0, "CashWithDrawConfig"), kind);
    // Text rows with an unknown name, or a kind other than Cash or Gold, are skipped, never added.
    if (index < 0) continue;
    int cell[9];
    // Indexes match the text columns, so cell[0] and cell[1] stay unused. All seven numbers are
    // read before the level is touched.
    for (size_t i = 2; i <= 8; ++i) cell[i] = RequireInt(row, i, "CashWithDrawConfig");
    CashWithDrawConfigData& level =
        *(list == 1 ? goldWithDrawConfigDatas : cashWithDrawConfigDatas)[index];
    // A reference to the vector itself, so it stays valid when tasks are appended below.
    auto& tasks = level.cashTasks;
    // The first two tasks must already exist, because their types come from the built-in rows and
    // the text has no column for them.
    if (tasks.size() < 2)
      throw TableError("CashWithDrawConfig: level \"" + level.name + "\" has " +
                       std::to_string(tasks.size()) + " tasks; a text update needs two");
    level.cashType = kind;
    level.cashCount = cell[2];
    tasks[0].bingoSlot = cell[3];
    // The text gives hours and the task stores whole days, rounded down: 48 becomes 2 and 30
    // becomes 1.
    tasks[0].cashDay = cell[4] / 24;
    tasks[1].bingoSlot = cell[5];
    tasks[1].cashDay = cell[6] / 24;
    // A missing third task is created with its type only; the lines below fill it either way.
    if (tasks.size() <= 2) tasks.push_back({static_cast<int>(TaskType::SubTime), 0, 0, 0});
    tasks[2].cashDay = cell[7] / 24;
    tasks[2].subTime = static_cast<float>(cell[8]);
    tasks[2].bingoSlot = 0;
    // An existing fourth task is kept unchanged; a created one gets 7 days.
    if (tasks.size() <= 3) tasks.push_back({static_cast<int>(TaskType::SevenCD), 0, 7, 0});
  }
}

// `level` is a position in the task list, not a withdrawal level. Only the first row with the key
// is considered, and a position outside its tasks throws.
float CashWithDrawConfig::GetSubTime(std::string_view type, int level) const {
  for (const auto& row : cashWithDrawConfigDatas) {
    if (row->cashTaskLevel != type) continue;
    if (level < 0 || level >= static_cast<int>(row->cashTasks.size()))
      throw TableError("CashWithDrawConfig: level \"" + row->cashTaskLevel + "\" has no task " +
                       std::to_string(level));
    return row->cashTasks[level].subTime;
  }
  return 1;
}

int CashWithDrawConfig::GetFirstGold() const {
  return goldWithDrawConfigDatas.empty() ? 25000000 : goldWithDrawConfigDatas.front()->cashCount;
}

std::pair<int, int> CashWithDrawConfig::GetIdxByName(std::string_view name, RewardType type) const {
  // Names are compared with surrounding spaces trimmed, and the first match wins.
  const auto find = [name](const std::vector<WithdrawRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (Trim(rows[i]->name) == Trim(name)) return static_cast<int>(i);
    return -1;
  };
  if (type == RewardType::Gold) return {1, find(goldWithDrawConfigDatas)};
  if (type == RewardType::Cash) return {0, find(cashWithDrawConfigDatas)};
  return {-1, -1};
}

}  // namespace BINGO
