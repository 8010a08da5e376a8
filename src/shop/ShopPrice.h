// What the shop's rows and its purchase dialog share: the price and count texts, the price
// icon, whether the player can pay, and the purchase itself.
#pragma once

#include <string>

#include "tables/ShopConfig.h"

namespace Platform {
class Image;
}

namespace BINGO::ShopPrice {

inline constexpr float kIconWidth = 88, kIconHeight = 78;
inline constexpr int kFlyIcons = 10;

// "+1,200": the pack's count.
std::string CountText(const ShopConfigData& row);
// "$2.00" for a cash price (cents), "12,000" for coins.
std::string PriceText(const ShopConfigData& row);
// The price kind's icon fitted into 88 x 78.
void ShowPriceIcon(Platform::Image* image, const ShopConfigData& row);
// What is granted: the row's kind, tickets when the row names none.
RewardType BoughtKind(const ShopConfigData& row);
// The tip for a coin or cash price the stored balance does not cover ("Need more coins to
// buy"); empty otherwise.
std::string ShortfallTip(const ShopConfigData& row);
// A coin or cash price, not negative, that the balance covers.
bool CanPay(const ShopConfigData& row);
// Takes the price, sends the purchase event and grants the pack (from the screen's centre
// with 10 icons). False, with nothing changed, when the balance no longer covers the price.
bool Buy(const ShopConfigData& row);

}  // namespace BINGO::ShopPrice
