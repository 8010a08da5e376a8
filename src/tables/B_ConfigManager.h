// A second table holder that survives scene changes; on its first frame it applies a normal
// wheel table text saved in the writable data folder, if there is one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "basics/SceneSingleton.h"
#include "tables/TableFields.h"
#include "tables/TableSet.h"

namespace BINGO {

class B_ConfigManager : public Module_Singleton::PersistentSingleton<B_ConfigManager> {
 public:
  void Bind(std::shared_ptr<TableSet> tables);

  // The whole UTF-8 text of `jsonName` under the writable data folder; "" when the file
  // does not exist, and "" with an error logged when the name would leave that folder.
  static std::string LoadTable(std::string_view jsonName);

#define BINGO_TABLE_PROPERTY(Type, Name) static BINGO::Type& Name();
  BINGO_TABLE_FIELDS(BINGO_TABLE_PROPERTY)
#undef BINGO_TABLE_PROPERTY

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "B_ConfigManager"; }

 private:
  static B_ConfigManager& Live();

#define BINGO_TABLE_POINTER(Type, Name) BINGO::Type* m##Name = nullptr;
  BINGO_TABLE_FIELDS(BINGO_TABLE_POINTER)
#undef BINGO_TABLE_POINTER

  std::shared_ptr<TableSet> tables_;
};

}  // namespace BINGO
