// Shop packs: what is bought, how many, and its price.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basics/RewardType.h"
#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct ShopConfigData {
  std::string name;
  RewardType buyRewardType = RewardType::Null;
  int buyCount = 0;
  RewardType needRewardType = RewardType::Null;
  int needCount = 0;
};

using ShopRow = std::shared_ptr<ShopConfigData>;

class ShopConfig : public Table, public ISetData {
 public:
  std::vector<ShopRow> shopConfigDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Text row i (while i is below the row count): the pack named cell 0 takes the price kind
  // of cell 1 and the price of cell 2.
  void SetData(const TableRows& content) override;
  std::vector<ShopRow> GetAllShopConfigDatas() const { return shopConfigDatas; }
  int GetDataByName(std::string_view name, std::string_view type) const;
};

}  // namespace BINGO
