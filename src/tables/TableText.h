// The table text format (header line, comma-separated cells, no quoting) and the cell
// readers the tables share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableTypes.h"

namespace BINGO {

using TableRow = std::vector<std::string>;
using TableRows = std::vector<TableRow>;

// Splits at line feeds, drops line 0 (the header) and every line that is empty or a lone
// carriage return, and splits the rest at commas. Carriage returns are kept in the cells.
TableRows ParseTableText(std::string_view text);

std::vector<std::string> Split(std::string_view text, char separator);
// Without white space (space, tab, CR, LF, VT, FF) at both ends.
std::string_view Trim(std::string_view text);

// Whole numbers and decimals, tolerating white space at both ends (a trailing CR).
std::optional<int> TryParseInt(std::string_view cell);
std::optional<float> TryParseFloat(std::string_view cell);

// Range cells "a~b"; with allowSingle a single number means a~a. Any unparsable part, or
// more than two parts, gives nothing.
std::optional<Vector2Int> TryParseIntRange(std::string_view cell, bool allowSingle = true);
std::optional<FloatPair> TryParseFloatRange(std::string_view cell, bool allowSingle = true);

// The cell at `index` of `row`; throws TableError naming the table when the row is short.
const std::string& Cell(const TableRow& row, size_t index, std::string_view table);
// An integer cell that must parse; throws TableError naming the table and the text.
int RequireInt(const TableRow& row, size_t index, std::string_view table);

}  // namespace BINGO
