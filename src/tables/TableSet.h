// The prepared table objects, filled from their built-in rows; the holders refer to them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/AllTables.h"
#include "tables/TableFields.h"
#include "tables/TablesDigest.h"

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

  // Applies a table text to the table `name` takes texts for, and notes it in the digest;
  // false (nothing noted) for an unknown name, an empty text or a table without text updates.
  // Throws TableError when the text cannot be applied.
  bool ApplyText(std::string_view name, std::string_view text);
  // The built-in rows of <folder>/builtin with every <folder>/tables/<Name>.csv applied (a
  // missing text leaves the table's built-in rows). Throws TableError naming the file.
  static std::shared_ptr<TableSet> FromFolder(const std::filesystem::path& folder);

  // What was read and applied so far.
  TablesDigest digest;
};

}  // namespace BINGO
