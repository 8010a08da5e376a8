#include "tables/B_ConfigManager.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "tables/ConfigManager.h"
#include "tables/TableText.h"

namespace BINGO {

void B_ConfigManager::Bind(std::shared_ptr<TableSet> tables) {
  tables_ = std::move(tables);
#define BINGO_TABLE_BIND(Type, Name) m##Name = tables_ ? tables_->m##Name.get() : nullptr;
  BINGO_TABLE_FIELDS(BINGO_TABLE_BIND)
#undef BINGO_TABLE_BIND
}

void B_ConfigManager::Awake() {
  PersistentSingleton::Awake();
  if (!IsInstance() || tables_) return;
  if (ConfigManager* holder = ConfigManager::Instance(); holder && holder->tables()) {
    Bind(holder->tables());
    return;
  }
  try {
    Bind(TableSet::FromBuiltin(Platform::AppInfo::streamingAssetsPath() / "builtin"));
  } catch (const std::exception& e) {
    Platform::Log::Error("B_ConfigManager: the built-in tables cannot be loaded: {}", e.what());
  }
}

void B_ConfigManager::Start() {
  if (!IsInstance() || !mNormalWheelConfig) return;
  const std::string text = LoadTable("Csv/NormalWheelConfig.csv");
  if (text.empty()) return;
  mNormalWheelConfig->SetData(ParseTableText(text));
}

std::string B_ConfigManager::LoadTable(std::string_view jsonName) {
  const std::filesystem::path relative{std::string(jsonName)};
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return {};
  for (const auto& part : relative)
    if (part == "..") return {};
  const auto file = Platform::AppInfo::persistentDataPath() / relative;
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

B_ConfigManager& B_ConfigManager::Live() {
  B_ConfigManager* holder = Instance();
  if (!holder) throw std::logic_error("B_ConfigManager: there is no table holder");
  return *holder;
}

#define BINGO_TABLE_GETTER(Type, Name)                                                   \
  BINGO::Type& B_ConfigManager::Name() {                                                 \
    B_ConfigManager& holder = Live();                                                    \
    if (!holder.m##Name) throw std::logic_error("B_ConfigManager: no table " #Name);     \
    return *holder.m##Name;                                                              \
  }
BINGO_TABLE_FIELDS(BINGO_TABLE_GETTER)
#undef BINGO_TABLE_GETTER

}  // namespace BINGO
