/*
 * Turns a shop row into display text and carries out its purchase. ShortfallTip compares the
 * balance with the price, CanPay builds on that answer, and Buy asks CanPay again before it takes
 * the price and grants the pack. No balance is kept here; each check reads it afresh from
 * SaveManager.
 */
#include "shop/ShopPrice.h"

#include "ads_analytics/AdjustEventManager.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/ui/Image.h"
#include "rewards/PopupSteps.h"
#include "rewards/RewardManager.h"
#include "rewards/RewardSprites.h"

namespace BINGO::ShopPrice {

std::string CountText(const ShopConfigData& row) { return "+" + Extension::GetGoldText(row.buyCount); }

std::string PriceText(const ShopConfigData& row) {
  return row.needRewardType == RewardType::Cash ? Extension::GetCashText(row.needCount)
                                                : Extension::GetGoldText(row.needCount);
}

void ShowPriceIcon(Platform::Image* image, const ShopConfigData& row) {
  if (!image) return;
  // With no icon for the kind, the old sprite stays and the size limit is still applied.
  if (auto sprite = RewardSprites::Icon(row.needRewardType)) image->sprite = sprite;
  Extension::SetImageScaleMaxSize(image, {kIconWidth, kIconHeight});
}

RewardType BoughtKind(const ShopConfigData& row) {
  return row.buyRewardType == RewardType::Null ? RewardType::BingoCard : row.buyRewardType;
}

std::string ShortfallTip(const ShopConfigData& row) {
  switch (row.needRewardType) {
    case RewardType::Gold:
      // Holding exactly the price is enough: for a needCount of 500, a balance of 499 gives the
      // tip and 500 gives an empty string.
      return SaveManager::GetItem<int>(RewardType::Gold) < row.needCount ? "Need more coins to buy" : "";
    case RewardType::Cash:
      return SaveManager::GetItem<int>(RewardType::Cash) < row.needCount ? "Need more cash to buy" : "";
    default:
      return "";
  }
}

bool CanPay(const ShopConfigData& row) {
  const bool taken = row.needRewardType == RewardType::Gold || row.needRewardType == RewardType::Cash;
  // An empty tip alone does not prove the row is payable, since ShortfallTip also returns one for
  // other price kinds. A negative price is refused because Buy negates it and would add to the
  // balance.
  return taken && row.needCount >= 0 && ShortfallTip(row).empty();
}

bool Buy(const ShopConfigData& row) {
  if (!CanPay(row) || row.buyCount <= 0) return false;
  SaveManager::UpdateItem<int>(row.needRewardType, -row.needCount);
  if (auto* analytics = AdjustEventManager::Instance()) analytics->SendStoreBuyBingoCard(row.needRewardType, row.buyCount);
  RewardManager::Reward<int>(BoughtKind(row), row.buyCount, PopupSteps::WorldOrigin(), kFlyIcons);
  return true;
}

}  // namespace BINGO::ShopPrice
