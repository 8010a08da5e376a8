// Comma-separated text to rows of fields (libcsv): quoted fields, doubled quotes, and CR, LF
// or CR-LF line ends. Blank lines are skipped.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Rez2 {

class Rez2CsvError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using CsvRows = std::vector<std::vector<std::string>>;

// Throws Rez2CsvError on malformed quoting.
CsvRows ParseCsv(std::string_view text);
// Writes rows back so that ParseCsv returns them unchanged (quotes only where needed).
std::string WriteCsv(const CsvRows& rows);

}  // namespace Rez2
