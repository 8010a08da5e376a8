// Feature unlocks and which features' content has been downloaded.
#pragma once

#include "core/save/ISaveData.h"

namespace BINGO {

// Keeps a set of independent flags, all false in a new record, that are saved together through
// VisitFields. The quoted names there are the stored JSON members, so renaming one makes older
// saves fall back to that flag's default.
class DownloadStateData : public ISaveData {
 public:
  bool IsPrize = false;
  bool IsCashout = false;
  bool IsSecondGame = false;
  bool IsPrizeDownload = false;
  bool IsCashoutDownload = false;
  bool IsShopDownload = false;
  bool IsTaskDownload = false;

  // Assigning a fresh object takes the defaults from the member initializers, so a new field is
  // reset without a change here.
  void InitData() override { *this = DownloadStateData(); }

  template <class V>
  void VisitFields(V& v) {
    v("IsPrize", IsPrize);
    v("IsCashout", IsCashout);
    v("IsSecondGame", IsSecondGame);
    v("IsPrizeDownload", IsPrizeDownload);
    v("IsCashoutDownload", IsCashoutDownload);
    v("IsShopDownload", IsShopDownload);
    v("IsTaskDownload", IsTaskDownload);
  }
};

}  // namespace BINGO
