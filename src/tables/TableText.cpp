/*
 * Cuts table text into rows of string cells and converts single cells to numbers or ranges. The
 * Try functions return nothing on bad input so that a table can keep its old value, while Cell and
 * RequireInt throw TableError with the table's name. Ranges are built from Split and the number
 * parsers, so they accept the same white space and signs.
 */
#include "tables/TableText.h"

#include <charconv>
#include <cmath>

#include "tables/TableError.h"

namespace BINGO {

// Returns one part more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty part. The result therefore has at least one element.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

TableRows ParseTableText(std::string_view text) {
  TableRows rows;
  size_t start = 0;
  bool header = true;
  // With <=, a text ending in a line feed gets one more pass on an empty line, which is dropped
  // below. After the last line, start becomes size + 1 and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (header) {
      header = false;
    } else if (!line.empty() && line != "\r") {
      rows.push_back(Split(line, ','));
    }
    start = end + 1;
  }
  return rows;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

std::optional<int> TryParseInt(std::string_view cell) {
  std::string_view t = Trim(cell);
  // std::from_chars accepts a leading minus but not a plus, so the plus is removed first.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The end check refuses leftovers such as "12a" or "1.5", and ec reports a number too large for
  // int.
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

std::optional<float> TryParseFloat(std::string_view cell) {
  std::string_view t = Trim(cell);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  float value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // std::from_chars also reads "inf" and "nan", which the isfinite test turns away.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

template <class Pair, class Parse>
std::optional<Pair> ParseRange(std::string_view cell, bool allowSingle, Parse parse) {
  const auto parts = Split(cell, '~');
  if (parts.size() > 2 || (parts.size() < 2 && !allowSingle)) return std::nullopt;
  const auto x = parse(parts[0]);
  // A single number stands for both ends, so "5" becomes 5~5. The order of the ends is not
  // checked: "9~3" gives x = 9 and y = 3.
  const auto y = parts.size() == 2 ? parse(parts[1]) : x;
  if (!x || !y) return std::nullopt;
  return Pair{*x, *y};
}

}  // namespace

std::optional<Vector2Int> TryParseIntRange(std::string_view cell, bool allowSingle) {
  return ParseRange<Vector2Int>(cell, allowSingle, TryParseInt);
}

std::optional<FloatPair> TryParseFloatRange(std::string_view cell, bool allowSingle) {
  return ParseRange<FloatPair>(cell, allowSingle, TryParseFloat);
}

// The result refers into the row, so it is valid only while the row is alive and unchanged.
const std::string& Cell(const TableRow& row, size_t index, std::string_view table) {
  if (index >= row.size())
    throw TableError(std::string(table) + ": a row has " + std::to_string(row.size()) +
                     " cells, cell " + std::to_string(index) + " is missing");
  return row[index];
}

int RequireInt(const TableRow& row, size_t index, std::string_view table) {
  const std::string& cell = Cell(row, index, table);
  if (auto v = TryParseInt(cell)) return *v;
  throw TableError(std::string(table) + ": cell " + std::to_string(index) + " \"" +
                   std::string(Trim(cell)) + "\" is not a whole number");
}

}  // namespace BINGO
