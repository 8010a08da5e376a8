// The withdraw table's column-named text (the "CashoutCSV" resource), read into a fresh
// withdraw table, then the lookups the cash-out screens make. A malformed cell is a
// TableError.
#include "FuzzSupport.h"
#include "platform/engine/GameObject.h"
#include "tables/CashWithDrawConfigCsv.h"
#include "tables/TableError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietSetUp();
  static BINGO::CashWithDrawConfigCsv* csv = [] {
    auto* object = Platform::GameObject::Create("Csv", Platform::GameObject::StagingArea());
    return object->AddComponent<BINGO::CashWithDrawConfigCsv>();
  }();
  BINGO::CashWithDrawConfig table;
  csv->config = &table;
  try {
    csv->Initialize(Fuzz::Text(data, size));
  } catch (const BINGO::TableError&) {
  }
  for (const auto& row : table.goldWithDrawConfigDatas)
    Fuzz::Expect(table.GetIdxByName(row->name, BINGO::RewardType::Gold).second >= 0, "a gold level is found by name");
  for (const auto& row : table.cashWithDrawConfigDatas) {
    if (row->cashType == BINGO::RewardType::Cash)
      Fuzz::Expect(table.GetIdxByName(row->name, row->cashType).second >= 0, "a cash level is found by name");
    try {
      table.GetSubTime(row->cashTaskLevel, 0);
    } catch (const BINGO::TableError&) {
      // A level without tasks.
    }
  }
  csv->config = nullptr;
  return 0;
}
