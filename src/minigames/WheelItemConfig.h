// What each segment of a full wheel shows when its owner does not fill it: an icon and a
// formatted count per segment index. As an asset (type "WheelItemConfig") it is a JSON file:
//   {"wheelItemDatas": [{"name": "Coins", "itemIndex": 1, "wheelItemType": 0,
//                        "icon": "Sprites/bingo/IconGold", "count": 500, "countFormat": "{0:N0}"}]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace V_Module::Wheel {

enum class WheelItemType : int { Type_1, Type_2, Type_3, Type_4, Type_5, Type_6, Type_7, Type_8, Type_9, Type_10 };

struct WheelItemData {
  std::string name;
  int itemIndex = 0;  // the segment, 1-based
  WheelItemType wheelItemType = WheelItemType::Type_1;
  std::string icon;  // sprite resource name; empty for none
  int count = 0;
  std::string countFormat = "{0}";
};

class WheelItemConfig {
 public:
  static constexpr std::string_view AssetType = "WheelItemConfig";

  std::vector<WheelItemData> wheelItemDatas;
  const std::string& name() const { return name_; }

  // The first row for that segment, or null.
  const WheelItemData* Find(int itemIndex) const;

  // Throws std::runtime_error naming the record for a row without an itemIndex, a type
  // outside Type_1 ... Type_10 or a value of the wrong kind.
  static std::shared_ptr<WheelItemConfig> FromJson(const nlohmann::json& json, std::string name);
  static void RegisterLoader();

 private:
  std::string name_;
};

}  // namespace V_Module::Wheel
