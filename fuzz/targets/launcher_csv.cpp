// The launcher's CSV tables (promoted apps, launch switches, tokens, hosting): the text is
// read as a key/value table and as the family table, and written back, which must read the
// same. Bad quoting is a Rez2CsvError.
#include "FuzzSupport.h"
#include "launcher/Rez2ConfigTables.h"
#include "launcher/Rez2Csv.h"
#include "launcher/Rez2Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(Fuzz::Text(data, size));
  Rez2::CsvRows rows;
  try {
    rows = Rez2::ParseCsv(text);
  } catch (const Rez2::Rez2CsvError&) {
    Rez2::LaunchConfig launch;
    try {
      launch.Load(text);
      Fuzz::Expect(false, "a table loads only what parses");
    } catch (const Rez2::Rez2CsvError&) {
      Fuzz::Expect(!launch.IsLoaded() && launch.NumRows() == 0, "a failed load leaves the table empty");
    }
    return 0;
  }
  Fuzz::Expect(Rez2::ParseCsv(Rez2::WriteCsv(rows)) == rows, "written rows read back the same");

  Rez2::LaunchConfig launch;
  launch.Load(text);
  Fuzz::Expect(launch.IsLoaded() && launch.NumRows() == static_cast<int>(rows.empty() ? 0 : rows.size() - 1),
               "one table row per line below the header");
  for (const auto& row : launch.GetRowList()) {
    const auto found = launch.Find_参数(row.参数);
    Fuzz::Expect(found.has_value(), "a key finds its row");
    Rez2::Trim(found->数值);
  }
  Rez2::FamilyConfig family;
  family.Load(text);
  for (const auto& row : family.GetRowList()) Fuzz::Expect(!family.FindAll_名字(row.名字).empty(), "a name finds its rows");
  return 0;
}
