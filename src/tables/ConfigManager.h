// The table holder: refers to every game table, applies table texts to them by name, and
// is the way the game reads its tables.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "basics/SceneSingleton.h"
#include "tables/TableFields.h"
#include "tables/TableSet.h"

namespace BINGO {

class ConfigManager : public Module_Singleton::MonoSingleton<ConfigManager> {
 public:
  // Refers to the tables of `tables` (kept alive by the holder).
  void Bind(std::shared_ptr<TableSet> tables);
  // Without bound tables, Awake loads the built-in rows from this folder under the
  // read-only data folder.
  std::string builtinFolder = "builtin";

  // Applies a table text to the table registered under `name`. Unknown names, empty texts
  // and tables without text updates are ignored; `callback` is not called. A text the table
  // cannot apply throws TableError (rows applied before it stay).
  static void SetData(std::string_view name, std::string_view content,
                      const std::function<void()>& callback = {});

  // The digest of the tables the live holder uses (built-in rows and applied texts); empty
  // without a holder or tables.
  static std::string TablesDigestHex();

  // The live holder's tables. Throw std::logic_error without a holder or table.
#define BINGO_TABLE_PROPERTY(Type, Name) static BINGO::Type& Name();
  BINGO_TABLE_FIELDS(BINGO_TABLE_PROPERTY)
#undef BINGO_TABLE_PROPERTY

  // The bound tables (shared with other holders), or null.
  const std::shared_ptr<TableSet>& tables() const { return tables_; }
  bool HasTables() const { return tables_ != nullptr; }
  // Binds the built-in rows of builtinFolder; false with `error` when they cannot be read
  // (nothing is bound then). Awake calls it; a caller can try again once the files are back.
  bool LoadBuiltinTables(std::string& error);
  // The names registered on the first frame.
  const std::map<std::string, Table*, std::less<>>& fieldDic() const { return fieldDic_; }

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "ConfigManager"; }

 private:
  void Register();
  static ConfigManager& Live();

#define BINGO_TABLE_POINTER(Type, Name) BINGO::Type* m##Name = nullptr;
  BINGO_TABLE_FIELDS(BINGO_TABLE_POINTER)
#undef BINGO_TABLE_POINTER

  std::shared_ptr<TableSet> tables_;
  std::map<std::string, Table*, std::less<>> fieldDic_;
  bool registered_ = false;
};

}  // namespace BINGO
