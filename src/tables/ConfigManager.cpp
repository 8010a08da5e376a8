/*
 * Keeps raw pointers into one shared set of tables, plus an index from name to table. Awake loads
 * the built-in rows unless a set was bound earlier, Start builds the index, and from then on
 * SetData can route a text to its table. The static entry points work on the live instance, not on
 * an object the caller passes.
 */
#include "tables/ConfigManager.h"

#include <stdexcept>

#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "tables/ISetData.h"
#include "tables/TableText.h"

namespace BINGO {

void ConfigManager::Bind(std::shared_ptr<TableSet> tables) {
  tables_ = std::move(tables);
// Expands to one assignment per table; a null set clears every pointer, so none refers to a table
// the holder no longer keeps alive.
#define BINGO_TABLE_BIND(Type, Name) m##Name = tables_ ? tables_->m##Name.get() : nullptr;
  BINGO_TABLE_FIELDS(BINGO_TABLE_BIND)
#undef BINGO_TABLE_BIND
}

void ConfigManager::Awake() {
  MonoSingleton::Awake();
  // A set bound before Awake wins over the built-in rows, and an object that is not the instance
  // loads nothing.
  if (!IsInstance() || tables_) return;
  std::string error;
  if (!LoadBuiltinTables(error)) Platform::Log::Error("ConfigManager: the built-in tables cannot be loaded: {}", error);
}

bool ConfigManager::LoadBuiltinTables(std::string& error) {
  try {
    // FromBuiltin runs before Bind, so when it throws, the tables bound earlier stay in place.
    Bind(TableSet::FromBuiltin(Platform::AppInfo::streamingAssetsPath() / builtinFolder));
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  // After the first frame the index still points into the previous set, so it has to be rebuilt
  // for the new one.
  if (registered_) Register();
  return true;
}

void ConfigManager::Start() { Register(); }

void ConfigManager::Register() {
  fieldDic_.clear();
  const std::pair<const char*, Table*> fields[] = {
#define BINGO_TABLE_FIELD(Type, Name) {"m" #Name, m##Name},
      BINGO_TABLE_FIELDS(BINGO_TABLE_FIELD)
#undef BINGO_TABLE_FIELD
  };
  // Adding 1 skips the leading "m": the field mRewardConfig is registered as "RewardConfig".
  for (const auto& [field, table] : fields)
    if (table) fieldDic_.emplace(std::string(field + 1), table);
  registered_ = true;
}

ConfigManager& ConfigManager::Live() {
  ConfigManager* holder = Instance();
  if (!holder) throw std::logic_error("ConfigManager: there is no table holder");
  return *holder;
}

void ConfigManager::SetData(std::string_view name, std::string_view content,
                            const std::function<void()>& /*callback*/) {
  ConfigManager& holder = Live();
  if (!holder.registered_)
    throw std::logic_error("ConfigManager::SetData called before the holder's first frame");
  const auto it = holder.fieldDic_.find(name);
  if (it == holder.fieldDic_.end() || content.empty()) return;
  // Table and ISetData are separate bases, so this casts across them and gives null for a table
  // that takes no texts.
  auto* target = dynamic_cast<ISetData*>(it->second);
  if (!target) return;
  target->SetData(ParseTableText(content));
  // Reached only when the text was applied without throwing, so a rejected text does not enter the
  // digest.
  if (holder.tables_) holder.tables_->digest.Add(TablesDigest::TextName(name), content);
}

std::string ConfigManager::TablesDigestHex() {
  ConfigManager* holder = Instance();
  return holder && holder->tables_ ? holder->tables_->digest.Hex() : std::string();
}

#define BINGO_TABLE_GETTER(Type, Name)                                                   \
  BINGO::Type& ConfigManager::Name() {                                                   \
    ConfigManager& holder = Live();                                                      \
    if (!holder.m##Name) throw std::logic_error("ConfigManager: no table " #Name);       \
    return *holder.m##Name;                                                              \
  }
BINGO_TABLE_FIELDS(BINGO_TABLE_GETTER)
#undef BINGO_TABLE_GETTER

}  // namespace BINGO
