// Ticket prices by the number of cards played at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct BingoGameData {
  std::string name;
  int bingoCard = 0;
  int needCard = 0;
};

class BingoGameConfig : public Table, public ISetData {
 public:
  std::vector<BingoGameData> bingoGameDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Replaces every row: name, bingoCard, needCard.
  void SetData(const TableRows& content) override;

  std::vector<BingoGameData> BingoGameDatas() const { return bingoGameDatas; }
  // 17 tickets a card when no row has that card count.
  int GetNeedCard(int count) const;
  int GetIndexByName(std::string_view name) const;
};

}  // namespace BINGO
