/*
 * Keeps one shared table set alive and hands out its tables through static getters generated from
 * the BINGO_TABLE_FIELDS list. Awake fills the holder, preferring the set ConfigManager already
 * has over loading the built-in rows, and Start then replaces the normal wheel rows from a text
 * file. The per-table pointers are raw and point into tables_, so Bind sets both together.
 */
#include "tables/B_ConfigManager.h"

#include <stdexcept>

#include "platform/system/AppInfo.h"
#include "platform/system/ContentFiles.h"
#include "platform/system/Log.h"
#include "tables/ConfigManager.h"
#include "tables/TableText.h"

namespace BINGO {

// A null set clears the table pointers too, after which the getters throw.
void B_ConfigManager::Bind(std::shared_ptr<TableSet> tables) {
  tables_ = std::move(tables);
#define BINGO_TABLE_BIND(Type, Name) m##Name = tables_ ? tables_->m##Name.get() : nullptr;
  BINGO_TABLE_FIELDS(BINGO_TABLE_BIND)
#undef BINGO_TABLE_BIND
}

void B_ConfigManager::Awake() {
  PersistentSingleton::Awake();
  if (!IsInstance() || tables_) return;
  // Sharing the set, not copying it, means a change made through either holder is seen through
  // both.
  if (ConfigManager* holder = ConfigManager::Instance(); holder && holder->tables()) {
    Bind(holder->tables());
    return;
  }
  try {
    Bind(TableSet::FromBuiltin(Platform::AppInfo::streamingAssetsPath() / "builtin"));
  } catch (const std::exception& e) {
    // After a failed load the pointers stay null, so Start returns at once.
    Platform::Log::Error("B_ConfigManager: the built-in tables cannot be loaded: {}", e.what());
  }
}

void B_ConfigManager::Start() {
  if (!IsInstance() || !mNormalWheelConfig) return;
  const std::string text = LoadTable("Csv/NormalWheelConfig.csv");
  // A missing file and an empty one look the same here; both keep the current wheel rows.
  if (text.empty()) return;
  mNormalWheelConfig->SetData(ParseTableText(text));
}

std::string B_ConfigManager::LoadTable(std::string_view jsonName) {
  try {
    return Platform::ContentFiles::TryReadData(jsonName).value_or(std::string());
  } catch (const Platform::ContentFileError& e) {
    Platform::Log::Error("B_ConfigManager: table {}: {}", jsonName, e.what());
    return {};
  }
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
