/*
 * Turns a JSON asset into rows and looks them up by segment. Loading is all or nothing: one bad
 * record throws, so no partly filled config is returned.
 */
#include "minigames/WheelItemConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/resources/JsonAssetLoader.h"

namespace V_Module::Wheel {

const WheelItemData* WheelItemConfig::Find(int itemIndex) const {
  for (const auto& row : wheelItemDatas)
    if (row.itemIndex == itemIndex) return &row;
  return nullptr;
}

std::shared_ptr<WheelItemConfig> WheelItemConfig::FromJson(const nlohmann::json& json, std::string name) {
  auto config = std::make_shared<WheelItemConfig>();
  config->name_ = std::move(name);
  const auto& list = json.at("wheelItemDatas");
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& record = list[i];
    const std::string where = config->name_ + ": record " + std::to_string(i);
    try {
      WheelItemData row;
      row.name = record.value("name", std::string());
      // The one required key; the others fall back to a default when absent.
      row.itemIndex = record.at("itemIndex").get<int>();
      const int type = record.value("wheelItemType", 0);
      // Checked before the cast, so the enum never holds a value without a name: 0 to 9 pass, 10
      // is refused.
      if (type < 0 || type > static_cast<int>(WheelItemType::Type_10))
        throw std::runtime_error("wheelItemType " + std::to_string(type) + " is not Type_1 ... Type_10");
      row.wheelItemType = static_cast<WheelItemType>(type);
      row.icon = record.value("icon", std::string());
      row.count = record.value("count", 0);
      row.countFormat = record.value("countFormat", std::string("{0}"));
      config->wheelItemDatas.push_back(std::move(row));
    } catch (const nlohmann::json::exception& e) {
      // The JSON library's exceptions don't derive from std::runtime_error, so they need their own
      // handler to leave as one. A throw from here is not caught by the handler below, so the
      // record prefix is added once.
      throw std::runtime_error(where + ": " + e.what());
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(where + ": " + e.what());
    }
  }
  return config;
}

void WheelItemConfig::RegisterLoader() { Platform::RegisterJsonLoader<WheelItemConfig>(); }

}  // namespace V_Module::Wheel
