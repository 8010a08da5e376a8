/*
 * Reads the panel table from JSON and stops at the first bad record, so a table that loads has a
 * name, a template and a known type in every record.
 */
#include "screens/panels/PanelConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/resources/JsonAssetLoader.h"

namespace BINGO {

std::string_view ToString(PanelType type) {
  switch (type) {
    case PanelType::Null: return "Null";
    case PanelType::BasicPanel: return "BasicPanel";
    case PanelType::PopPanel: return "PopPanel";
  }
  return "?";
}

const PanelData* PanelConfig::GetPanelData(std::string_view panelName) const {
  // The result points into panelDatas, so it holds only until that list changes.
  for (const auto& d : panelDatas)
    if (d.panelName == panelName) return &d;
  return nullptr;
}

std::shared_ptr<PanelConfig> PanelConfig::FromJson(const nlohmann::json& json, std::string name) {
  auto config = std::make_shared<PanelConfig>();
  config->name_ = std::move(name);
  // A missing list throws the JSON library's own exception, while an empty list gives an empty
  // table.
  const auto& list = json.at("panelDatas");
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& record = list[i];
    // Records are numbered from 0, so the third one is reported as "record 2".
    auto fail = [&](const std::string& why) {
      return std::runtime_error(config->name_ + ": record " + std::to_string(i) + " " + why);
    };
    PanelData data;
    data.panelName = record.value("panelName", std::string());
    data.panelTemplate = record.value("template", std::string());
    if (data.panelName.empty()) throw fail("has no panelName");
    if (data.panelTemplate.empty()) throw fail("(" + data.panelName + ") has no template");
    // A record without a type counts as "Null", which leaves the panel with the type its own
    // template sets.
    const std::string type = record.value("PanelType", std::string("Null"));
    if (type == "BasicPanel") data.PanelType = PanelType::BasicPanel;
    else if (type == "PopPanel") data.PanelType = PanelType::PopPanel;
    else if (type == "Null") data.PanelType = PanelType::Null;
    else throw fail("(" + data.panelName + ") has an unknown PanelType \"" + type + "\"");
    config->panelDatas.push_back(std::move(data));
  }
  return config;
}

void PanelConfig::RegisterLoader() { Platform::RegisterJsonLoader<PanelConfig>(); }

}  // namespace BINGO
