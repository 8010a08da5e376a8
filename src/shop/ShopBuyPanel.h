// The purchase dialog of a shop pack: the count and the price; Yes pays and grants once per
// showing (the balance is checked again), No closes.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"
#include "tables/ShopConfig.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace BINGO {

class ShopBuyPanel : public Panel {
 public:
  Platform::Ptr<Platform::Image> mPackImage;
  std::array<std::shared_ptr<Platform::Sprite>, 2> mPackSprite;  // as the shop's rows
  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::Image> mPriceIcon;
  Platform::Ptr<Platform::Text> mPriceText;
  Platform::Ptr<Platform::Button> mYesButton;
  Platform::Ptr<Platform::Button> mNoButton;

  // The pack being bought; set before the dialog shows.
  static inline ShopRow data;
  // Shows a screen template of a content bundle (set by the content delivery).
  using BundleShow = Panel* (*)(const std::string& pfName, const std::string& abName);
  static inline BundleShow ShowFromBundle = nullptr;
  static constexpr std::string_view kBundle = "shoppanel";

  // Opens the dialog from the shop's bundle (from the panel table when no bundle is wired).
  static Panel* Show();

  void OnYes();
  void OnNo();

  ShopBuyPanel();
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::ShopBuyPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  bool answered_ = false;  // Yes or No was pressed during this showing
  static void ResetStatics() { data = nullptr; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
