// The table text format applied to a game table: the first line names the table (as text
// updates do, "ScratchConfig"), the rest is its table text. Each run starts from the
// table's built-in rows, since a text changes the rows it names. A text the table cannot
// apply is a TableError.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "tables/ISetData.h"
#include "tables/TableError.h"
#include "tables/TableSet.h"

namespace {

// The built-in rows of every table, read once.
const std::map<std::string, BINGO::Builtin::Json, std::less<>>& BuiltinRows() {
  static const auto rows = [] {
    std::map<std::string, BINGO::Builtin::Json, std::less<>> out;
    for (const auto& [name, table] : BINGO::TableSet().Entries()) {
      std::ifstream in(std::string(BINGO_SOURCE_DIR "/content/builtin/") + name + ".json", std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      out.emplace(name, BINGO::Builtin::Json::parse(text.str()));
    }
    return out;
  }();
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietSetUp();
  const auto [name, text] = Fuzz::FirstLine(Fuzz::Text(data, size));
  BINGO::TableSet tables;
  for (const auto& [entry, table] : tables.Entries()) {
    if (entry != name) continue;
    auto* target = dynamic_cast<BINGO::ISetData*>(table);
    if (!target) return 0;
    table->LoadBuiltin(BuiltinRows().find(entry)->second);
    try {
      target->SetData(BINGO::ParseTableText(text));
    } catch (const BINGO::TableError&) {
    }
  }
  return 0;
}
