// Cash-out levels (cash, gift cards, gold) and the follow-up tasks of each withdrawal.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "basics/RewardType.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

enum class TaskType : int { BingoSlots = 10001, CountDown = 10002, SubTime = 10003, SevenCD = 10004 };

struct CashTask {
  int taskType = 0;
  int bingoSlot = 0;
  int cashDay = 0;
  float subTime = 0;
};

struct CashWithDrawConfigData {
  std::string name;
  std::string cashTaskLevel;
  RewardType cashType = RewardType::Null;
  int cashCount = 0;
  std::vector<CashTask> cashTasks;
};

using WithdrawRow = std::shared_ptr<CashWithDrawConfigData>;

class CashWithDrawConfig : public Table, public ISetData {
 public:
  std::vector<WithdrawRow> cashWithDrawConfigDatas;  // every level not paid in gold
  std::vector<WithdrawRow> goldWithDrawConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Each text row updates the Cash or Gold level named cell 0 (kind in cell 1): amount,
  // slot plays and hours of its first three tasks, filling in the third and fourth task.
  void SetData(const TableRows& content) override;

  std::vector<WithdrawRow> GetAllCashWithDrawConfigDatas() const { return cashWithDrawConfigDatas; }
  // subTime of task `level` of the first non-gold level keyed `type`; 1 without one.
  float GetSubTime(std::string_view type, int level) const;
  // The first gold level's amount; 25000000 without one.
  int GetFirstGold() const;
  // (1, index) in the gold list for Gold, (0, index) in the other list for Cash, index -1
  // without a match; (-1, -1) for other kinds.
  std::pair<int, int> GetIdxByName(std::string_view name, RewardType type) const;

  // Appends a level to the list its kind belongs to.
  void Add(WithdrawRow row);
};

}  // namespace BINGO
