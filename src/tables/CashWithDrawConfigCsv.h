// Fills the withdraw table from its column-named text (the "CashoutCSV" resource, or a copy
// fetched from the development file server).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "basics/SceneSingleton.h"
#include "platform/engine/Routine.h"
#include "tables/CashWithDrawConfig.h"

namespace BINGO {

class CashWithDrawConfigCsv : public Module_Singleton::GenericSingleton<CashWithDrawConfigCsv> {
 public:
  // The table it fills; without one, the live table holder's withdraw table.
  CashWithDrawConfig* config = nullptr;
  std::vector<WithdrawRow>* cashWithDrawConfigDatas = nullptr;
  std::vector<WithdrawRow>* goldWithDrawConfigDatas = nullptr;
  bool isFinished = false;
  std::string textAsset;
  std::vector<std::string> textInLines;
  // The resource read on the first frame, under the read-only data folder.
  std::string resourcePath = "builtin/CashoutCSV.csv";

  // Replaces every row of the table by the rows of `text`. A malformed "Tasks" cell or a
  // value that cannot be converted throws TableError; the rows read before it stay.
  void Initialize(std::string_view text);

  std::vector<WithdrawRow> GetAllCashWithDrawConfigDatas() const;
  float GetSubTime(std::string_view type, int level) const;
  int GetFirstGold() const;

  // Development only: fetches "CashoutCSV.csv" from the file server of the settings
  // ("devFileServer"), keeps a copy in the writable data folder and loads it.
  Platform::Routine DownloadFromDevServer();

  void Awake() override;
  void Start() override;
  std::string_view TypeName() const override { return "CashWithDrawConfigCsv"; }

 private:
  CashWithDrawConfig& Config();
};

}  // namespace BINGO
