/*
 * Finds the storage for a reward kind, either a piece text or an integer count, and fills a new
 * item record. Both lookups return pointers into the object itself, valid only while it lives.
 */
#include "core/save/ItemData.h"

#include "platform/system/PlayerPrefs.h"

namespace BINGO {

// BingoCard_120 has a text in this struct but gives null here; ItemData::Count handles that kind.
std::string* RealReward::Pieces(RewardType type) {
  switch (type) {
    case RewardType::iPhone14: return &iPhone14;
    case RewardType::AppleMacBook: return &AppleMacBook;
    case RewardType::Sony_TV: return &Sony_TV;
    case RewardType::LouisVuittonBag: return &LouisVuittonBag;
    case RewardType::NintendoSwitch: return &NintendoSwitch;
    case RewardType::AppleIPadPro: return &AppleIPadPro;
    case RewardType::PhilipsCoffee: return &PhilipsCoffee;
    case RewardType::GUCCIBag: return &GUCCIBag;
    case RewardType::CHANELPerfume: return &CHANELPerfume;
    case RewardType::DysonSupersonic: return &DysonSupersonic;
    case RewardType::AppleWatchSE: return &AppleWatchSE;
    case RewardType::AppleAirpodPro: return &AppleAirpodPro;
    default: return nullptr;
  }
}

void ItemData::InitData() {
  *this = ItemData();
  // This has to follow the reset, which would set Cash back to 0. Without the preference Cash
  // starts at 0.
  Cash = Platform::PlayerPrefs::GetInt("CashKey_A", 0);
}

int* ItemData::Count(RewardType type) {
  switch (type) {
    case RewardType::Gold: return &Gold;
    case RewardType::Cash: return &Cash;
    case RewardType::ScratchCard: return &ScratchCard;
    case RewardType::BingoCard: return &BingoCard;
    case RewardType::Amazon: return &Amazon;
    case RewardType::Walmart: return &Walmart;
    // The kind and the field differ in name: BingoCard_120 counts fragments, not the whole cards
    // held in BingoCard.
    case RewardType::BingoCard_120: return &BingoCardFragment;
    default: return nullptr;
  }
}

}  // namespace BINGO
