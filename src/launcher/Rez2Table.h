// The shape shared by the launcher tables: a header line, then rows filled by column position.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/Rez2Csv.h"

namespace Rez2 {

// RowT lists its columns as `static constexpr std::string RowT::* Columns[]`.
template <class RowT>
class Rez2Table {
 public:
  using Row = RowT;

  std::vector<RowT> rowList;
  bool isLoaded = false;

  // Replaces every row with those of `csvtext` (its first line is the header). Throws
  // Rez2CsvError on bad text, leaving the table empty and not loaded.
  void Load(const std::string& csvtext) {
    rowList.clear();
    isLoaded = false;
    const CsvRows rows = ParseCsv(csvtext);
    for (std::size_t r = 1; r < rows.size(); ++r) {
      RowT row;
      std::size_t c = 0;
      for (auto column : RowT::Columns) {
        if (c < rows[r].size()) row.*column = rows[r][c];
        ++c;
      }
      rowList.push_back(std::move(row));
    }
    isLoaded = true;
  }

  bool IsLoaded() const { return isLoaded; }
  std::vector<RowT>& GetRowList() { return rowList; }
  const std::vector<RowT>& GetRowList() const { return rowList; }
  int NumRows() const { return static_cast<int>(rowList.size()); }
  std::optional<RowT> GetAt(int i) const {
    if (i < 0 || i >= NumRows()) return std::nullopt;
    return rowList[static_cast<std::size_t>(i)];
  }

 protected:
  std::optional<RowT> FindBy(std::string RowT::*column, const std::string& find) const {
    for (const RowT& row : rowList)
      if (row.*column == find) return row;
    return std::nullopt;
  }
  std::vector<RowT> FindAllBy(std::string RowT::*column, const std::string& find) const {
    std::vector<RowT> out;
    for (const RowT& row : rowList)
      if (row.*column == find) out.push_back(row);
    return out;
  }
};

}  // namespace Rez2
