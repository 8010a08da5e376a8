/*
 * Converts between CSV text and rows of strings. ParseCsv feeds the text to libcsv, whose
 * callbacks fill a Collector: OnField appends to the current row and OnRow moves that row into the
 * result.
 */
#include "launcher/Rez2Csv.h"

#include <csv.h>

namespace Rez2 {
namespace {

struct Collector {
  CsvRows rows;
  std::vector<std::string> row;
};

void OnField(void* data, size_t len, void* out) {
  auto* c = static_cast<Collector*>(out);
  // Copied with its length, because the parser reuses its buffer.
  c->row.emplace_back(static_cast<const char*>(data), len);
}

void OnRow(int, void* out) {
  auto* c = static_cast<Collector*>(out);
  c->rows.push_back(std::move(c->row));
  c->row.clear();
}

}  // namespace

CsvRows ParseCsv(std::string_view text) {
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw Rez2CsvError("CSV parser set-up failed");
  Collector collector;
  const size_t used = csv_parse(&parser, text.data(), text.size(), OnField, OnRow, &collector);
  // csv_fini delivers a last row that has no line end, and in strict mode it fails on an unclosed
  // quote.
  const bool ok = used == text.size() && csv_fini(&parser, OnField, OnRow, &collector) == 0;
  std::string why = csv_strerror(csv_error(&parser));
  csv_free(&parser);
  if (!ok) throw Rez2CsvError("bad CSV text: " + why);
  return std::move(collector.rows);
}

std::string WriteCsv(const CsvRows& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i) out.push_back(',');
      const std::string& f = row[i];
      // A lone empty field is written as "" because a blank line would be skipped on reading; edge
      // spaces and tabs are quoted because the parser trims them from unquoted fields.
      const bool quote = f.empty() ? row.size() == 1
                                   : f.find_first_of(",\"\r\n") != std::string::npos || f.front() == ' ' ||
                                         f.back() == ' ' || f.front() == '\t' || f.back() == '\t';
      if (!quote) {
        out += f;
        continue;
      }
      out.push_back('"');
      for (char c : f) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
      }
      out.push_back('"');
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace Rez2
