// One pack of the shop: its picture (the big one above 120 tickets), the count, the price
// with its icon, and the buy button.
#pragma once

#include <memory>
#include <string_view>
#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "tables/ShopConfig.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace BINGO {

class ShopPanel;

class ShopItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> m_BuyImage;
  std::array<std::shared_ptr<Platform::Sprite>, 2> m_BuySprite;  // 0 small pack, 1 big pack
  Platform::Ptr<Platform::Text> m_CountText;
  Platform::Ptr<Platform::Image> m_PriceIcon;
  Platform::Ptr<Platform::Text> m_PriceText;
  Platform::Ptr<Platform::Button> m_BuyButton;

  static constexpr int kBigPackAbove = 120;

  ShopRow data;
  Platform::Ptr<ShopPanel> shopPanel;

  void Bind(const ShopRow& row);
  // The picture the row shows: 1 above 120 tickets, else 0.
  static int PictureIndex(const ShopConfigData& row) { return row.buyCount > kBigPackAbove ? 1 : 0; }

  void Awake() override;
  std::string_view TypeName() const override { return "ShopItem"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
