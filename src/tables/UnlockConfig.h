// Cash amounts (whole dollars) at which features unlock: "puzzleopen", "cashopen".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/ISetData.h"
#include "tables/Table.h"

namespace BINGO {

struct DownloadRewardData {
  std::string name;
  int unlock = 0;
};

class UnlockConfig : public Table, public ISetData {
 public:
  std::vector<DownloadRewardData> downloadRewardDatas;

  void LoadBuiltin(const Builtin::Json& json) override;
  // Replaces every row: name, unlock.
  void SetData(const TableRows& content) override;
  std::vector<DownloadRewardData> DownloadRewardDatas() const { return downloadRewardDatas; }
  // The amount in cents; 0 when no row has the (trimmed) name.
  int GetUnlockCount(std::string_view name) const;
};

}  // namespace BINGO
