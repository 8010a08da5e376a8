// Items of the marquee widget.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace BINGO {

// Numbering starts at 0, so type_10 is 9, and inserting a value would shift those after it.
enum class MarqueeItemType : int {
  type_1 = 0, type_2, type_3, type_4, type_5, type_6, type_7, type_8, type_9, type_10
};

struct MarqueeItemData {
  std::string name;
  MarqueeItemType itemType = MarqueeItemType::type_1;
  std::string sprite;
  int count = 0;
  std::string countFormat;
  std::string detail;
  float weight = 0;
  float max = 0;
};

// Does not implement ISetData, so ConfigManager::SetData leaves these rows as they were loaded.
class MarqueeItemDataConfig : public Table {
 public:
  std::vector<MarqueeItemData> marqueeItemDatas;
  void LoadBuiltin(const Builtin::Json& json) override;
};

}  // namespace BINGO
