// The player's item counts, and the pieces of each real-product prize as decimal texts.
#pragma once

#include <string>

#include "core/save/ISaveData.h"
#include "basics/RewardType.h"

namespace BINGO {

struct RealReward {
  std::string iPhone14 = "0", AppleMacBook = "0", Sony_TV = "0", LouisVuittonBag = "0",
              NintendoSwitch = "0", AppleIPadPro = "0", PhilipsCoffee = "0", GUCCIBag = "0",
              CHANELPerfume = "0", DysonSupersonic = "0", AppleWatchSE = "0",
              AppleAirpodPro = "0", BingoCard_120 = "0";

  // The piece text of a real-product kind (iPhone14 ... AppleAirpodPro); null for others.
  std::string* Pieces(RewardType type);

  template <class V>
  void VisitFields(V& v) {
    v("iPhone14", iPhone14);
    v("AppleMacBook", AppleMacBook);
    v("Sony_TV", Sony_TV);
    v("LouisVuittonBag", LouisVuittonBag);
    v("NintendoSwitch", NintendoSwitch);
    v("AppleIPadPro", AppleIPadPro);
    v("PhilipsCoffee", PhilipsCoffee);
    v("GUCCIBag", GUCCIBag);
    v("CHANELPerfume", CHANELPerfume);
    v("DysonSupersonic", DysonSupersonic);
    v("AppleWatchSE", AppleWatchSE);
    v("AppleAirpodPro", AppleAirpodPro);
    v("BingoCard_120", BingoCard_120);
  }
};

class ItemData : public ISaveData {
 public:
  int Gold = 0;
  int Cash = 0;
  int ScratchCard = 50;
  int BingoCard = 500;
  int Amazon = 0;
  int Walmart = 0;
  int BingoCardFragment = 0;
  int ScratchCardFragment = 0;
  RealReward realReward;

  // Defaults; Cash from the mode-A preference "CashKey_A".
  void InitData() override;
  // The integer field of a kind (Gold ... Walmart, BingoCard_120); null for others.
  int* Count(RewardType type);

  template <class V>
  void VisitFields(V& v) {
    v("Gold", Gold);
    v("Cash", Cash);
    v("ScratchCard", ScratchCard);
    v("BingoCard", BingoCard);
    v("Amazon", Amazon);
    v("Walmart", Walmart);
    v("BingoCardFragment", BingoCardFragment);
    v("ScratchCardFragment", ScratchCardFragment);
    v("realReward", realReward);
  }
};

}  // namespace BINGO
