#include "tables/TableSet.h"

#include "platform/system/ContentFiles.h"
#include "tables/TableError.h"

namespace BINGO {

std::vector<std::pair<std::string, Table*>> TableSet::Entries() const {
  return {
#define BINGO_TABLE_ENTRY(Type, Name) {#Name, m##Name.get()},
      BINGO_TABLE_FIELDS(BINGO_TABLE_ENTRY)
#undef BINGO_TABLE_ENTRY
  };
}

void TableSet::LoadBuiltin(const std::filesystem::path& folder) {
  for (const auto& [name, table] : Entries()) {
    const auto file = folder / (name + ".json");
    std::string text;
    try {
      text = Platform::ContentFiles::ReadIn(folder, name + ".json");
    } catch (const Platform::ContentFileError& e) {
      throw TableError("built-in table " + file.string() + " cannot be read: " + e.what());
    }
    try {
      table->LoadBuiltin(Builtin::Json::parse(text));
    } catch (const nlohmann::json::exception& e) {
      throw TableError("built-in table " + file.string() + ": " + e.what());
    } catch (const TableError& e) {
      throw TableError("built-in table " + file.string() + ": " + e.what());
    }
  }
}

std::shared_ptr<TableSet> TableSet::FromBuiltin(const std::filesystem::path& folder) {
  auto set = std::make_shared<TableSet>();
  set->LoadBuiltin(folder);
  return set;
}

}  // namespace BINGO
