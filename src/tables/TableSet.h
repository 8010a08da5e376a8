// The prepared table objects, filled from their built-in rows; the holders refer to them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/AllTables.h"
#include "tables/TableFields.h"

namespace BINGO {

struct TableSet {
#define BINGO_TABLE_MEMBER(Type, Name) std::unique_ptr<BINGO::Type> m##Name = std::make_unique<BINGO::Type>();
  BINGO_TABLE_FIELDS(BINGO_TABLE_MEMBER)
#undef BINGO_TABLE_MEMBER

  // Every table as (name, table), in the holder's field order.
  std::vector<std::pair<std::string, Table*>> Entries() const;

  // Reads <folder>/<Name>.json for every table (a relative folder is one of the package's
  // assets on Android). Throws TableError naming the file on a
  // missing file or a malformed row.
  void LoadBuiltin(const std::filesystem::path& folder);
  static std::shared_ptr<TableSet> FromBuiltin(const std::filesystem::path& folder);
};

}  // namespace BINGO
