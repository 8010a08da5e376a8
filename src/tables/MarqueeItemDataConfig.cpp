/*
 * Rebuilds the marquee rows from JSON, dropping the earlier ones first so that a second load does
 * not duplicate them. Values are passed by position and must follow the field order of
 * MarqueeItemData.
 */
#include "tables/MarqueeItemDataConfig.h"

namespace BINGO {

void MarqueeItemDataConfig::LoadBuiltin(const Builtin::Json& json) {
  marqueeItemDatas.clear();
  for (const auto& row : Builtin::Member(json, "marqueeItemDatas"))
    marqueeItemDatas.push_back({Builtin::String(row, "name"),
                                Builtin::Enum<MarqueeItemType>(row, "itemType"),
                                Builtin::String(row, "sprite"), Builtin::Int(row, "count"),
                                Builtin::String(row, "countFormat"), Builtin::String(row, "detail"),
                                Builtin::Float(row, "weight"), Builtin::Float(row, "max")});
}

}  // namespace BINGO
