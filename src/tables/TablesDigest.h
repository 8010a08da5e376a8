// The digest of the tables in use: SHA-256 of a listing in the form sha256sum prints, one line
// "<hex>  builtin/<Name>.json" for each built-in table file read and "<hex>  tables/<Name>.csv"
// for each table text applied, in byte order of the names. So in a folder holding both,
// `sha256sum builtin/*.json tables/*.csv | sha256sum` (C locale) gives the same digest.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace BINGO {

class TablesDigest {
 public:
  // The file's text; a later text for the same name replaces the earlier one.
  void Add(const std::string& name, std::string_view text);
  std::string Listing() const;
  std::string Hex() const;
  bool Empty() const { return files_.empty(); }

  static std::string BuiltinName(std::string_view table) { return "builtin/" + std::string(table) + ".json"; }
  static std::string TextName(std::string_view table) { return "tables/" + std::string(table) + ".csv"; }

 private:
  std::map<std::string, std::string> files_;  // name -> hex SHA-256
};

}  // namespace BINGO
