// The panel table: for each panel name, its type and the layout template it is made from.
// As an asset (type "PanelConfig") it is a JSON file:
//   {"panelDatas": [{"panelName": "HomePanel", "PanelType": "BasicPanel", "template": "HomePanel"}]}
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "screens/panels/PanelTypes.h"

namespace BINGO {

struct PanelData {
  std::string panelName;
  BINGO::PanelType PanelType = BINGO::PanelType::Null;
  std::string panelTemplate;  // layout template name
};

class PanelConfig {
 public:
  static constexpr std::string_view AssetType = "PanelConfig";

  std::vector<PanelData> panelDatas;
  const std::string& name() const { return name_; }

  // The first record of that name, or null.
  const PanelData* GetPanelData(std::string_view panelName) const;

  // Throws std::runtime_error naming the record for a missing name or template or an
  // unknown type.
  static std::shared_ptr<PanelConfig> FromJson(const nlohmann::json& json, std::string name = "PanelConfig");
  static void RegisterLoader();

 private:
  std::string name_ = "PanelConfig";
};

std::string_view ToString(PanelType type);

}  // namespace BINGO
