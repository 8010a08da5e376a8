/*
 * Fills all tables from JSON, then applies CSV texts on top, recording each text in the digest.
 * Entries turns the field list into name and pointer pairs, and the loading and updating code
 * walks those pairs. Built-in rows must come first, because some tables only modify rows they
 * already have. The pointers are owned by the set and must not outlive it.
 */
#include "tables/TableSet.h"

#include "platform/system/ContentFiles.h"
#include "tables/ISetData.h"
#include "tables/TableError.h"
#include "tables/TableText.h"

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
    // The text is hashed exactly as read, before parsing.
    digest.Add(TablesDigest::BuiltinName(name), text);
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

bool TableSet::ApplyText(std::string_view name, std::string_view text) {
  if (text.empty()) return false;
  for (const auto& [entry, table] : Entries()) {
    if (entry != name) continue;
    // Table and ISetData are unrelated bases, so only a dynamic_cast can cross from one to the
    // other; null means the table takes no text updates.
    auto* target = dynamic_cast<ISetData*>(table);
    if (!target) return false;
    target->SetData(ParseTableText(text));
    // Noted only after SetData returns, so a text that throws does not enter the digest.
    digest.Add(TablesDigest::TextName(name), text);
    return true;
  }
  return false;
}

std::shared_ptr<TableSet> TableSet::FromFolder(const std::filesystem::path& folder) {
  auto set = FromBuiltin(folder / "builtin");
  for (const auto& [name, table] : set->Entries()) {
    if (!dynamic_cast<ISetData*>(table)) continue;
    const auto text = Platform::ContentFiles::TryReadIn(folder, TablesDigest::TextName(name));
    // Having no text is normal and keeps the built-in rows, unlike a missing built-in file, which
    // throws.
    if (!text) continue;
    try {
      set->ApplyText(name, *text);
    } catch (const TableError& e) {
      throw TableError("table text " + (folder / TablesDigest::TextName(name)).string() + ": " + e.what());
    }
  }
  return set;
}

}  // namespace BINGO
