// The shop screen: one ShopItem per shop row, made once; its top image fades in each time it
// shows. Tapping a pack the player can pay opens the purchase dialog.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"
#include "tables/ShopConfig.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class LayoutTemplate;
}  // namespace Platform

namespace BINGO {

class ShopItem;

class ShopPanel : public Panel {
 public:
  std::shared_ptr<Platform::LayoutTemplate> mShopItemTemplate;
  Platform::Ptr<Platform::GameObject> mList;  // the rows' parent
  Platform::Ptr<Platform::Image> mTopImage;
  Platform::Ptr<Platform::Button> mCloseButton;
  std::vector<Platform::Ptr<ShopItem>> items;

  static constexpr float kTopFadeSeconds = 1;

  // A pack's buy button: the tip when the balance is short, else the purchase dialog.
  void OnBuy(const ShopRow& row);

  ShopPanel();
  void Awake() override;
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::ShopPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void MakeRows();
};

}  // namespace BINGO
