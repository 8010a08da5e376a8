/*
 * Loads the shop packs and lets text updates change their price; what a pack gives and how many
 * stay as loaded. Updates find their pack through the same name lookup that callers use, which
 * returns an index or -1.
 */
#include "tables/ShopConfig.h"

#include "tables/ConvertEnum.h"

namespace BINGO {

void ShopConfig::LoadBuiltin(const Builtin::Json& json) {
  shopConfigDatas.clear();
  for (const auto& row : Builtin::Member(json, "shopConfigDatas"))
    shopConfigDatas.push_back(std::make_shared<ShopConfigData>(ShopConfigData{
        Builtin::String(row, "name"), Builtin::Kind(row, "buyRewardType"),
        Builtin::Int(row, "buyCount"), Builtin::Kind(row, "needRewardType"),
        Builtin::Int(row, "needCount")}));
}

void ShopConfig::SetData(const TableRows& content) {
  // The pack count only limits how many text rows are read: with three packs a fourth row is
  // ignored, even if it names a pack.
  for (size_t i = 0; i < content.size() && i < shopConfigDatas.size(); ++i) {
    const TableRow& row = content[i];
    const std::string& name = Cell(row, 0, "ShopConfig");
    const std::string& kindCell = Cell(row, 1, "ShopConfig");
    const std::string& countCell = Cell(row, 2, "ShopConfig");
    const int index = GetDataByName(name, {});
    if (index < 0) continue;
    ShopConfigData& pack = *shopConfigDatas[index];
    RewardType kind;
    // Kind and price are applied separately, so a cell that does not parse leaves just that value
    // unchanged.
    if (ConvertEnum::TryParse(kindCell, kind)) pack.needRewardType = kind;
    if (auto count = TryParseInt(countCell)) pack.needCount = *count;
  }
}

int ShopConfig::GetDataByName(std::string_view name, std::string_view /*type*/) const {
  for (size_t i = 0; i < shopConfigDatas.size(); ++i)
    if (shopConfigDatas[i]->name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace BINGO
