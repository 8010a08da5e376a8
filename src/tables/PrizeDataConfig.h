// Real-product prizes (draw weight, cap, pieces per exchange) and the jackpot sets.
#pragma once

#include <string>
#include <vector>

#include "basics/RewardType.h"
#include "tables/Table.h"

namespace BINGO {

struct PrizeItemData {
  std::string name;
  RewardType itemType = RewardType::Null;
  std::string sprite;
  std::string detail;
  float weight = 0;
  float max = 0;  // cap on the projected holding; -1: none
  float all = 0;  // pieces for one exchange
};

struct JackpotData {
  std::vector<RewardType> Jackpots;
};

class PrizeDataConfig : public Table {
 public:
  std::vector<PrizeItemData> prizeItemDatas;
  std::vector<JackpotData> jackpotDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  std::vector<PrizeItemData> Datas() const { return prizeItemDatas; }
  std::vector<JackpotData> JackpotDatas() const { return jackpotDatas; }
  PrizeItemData GetPrizeItemData(RewardType type) const;
  std::string GetSpriteFromType(RewardType type) const { return GetPrizeItemData(type).sprite; }
  std::string GetDetailFromType(RewardType type) const { return GetPrizeItemData(type).detail; }
  float GetWeightFromType(RewardType type) const { return GetPrizeItemData(type).weight; }
};

}  // namespace BINGO
