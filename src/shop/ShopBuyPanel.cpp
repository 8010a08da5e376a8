/*
 * Presents the pack held in the static data and settles it with a single answer. Show opens the
 * dialog, OnEnable fills the widgets from data, and Yes or No ends the showing by hiding the
 * panel. Both answers share answered_, so whichever comes first blocks the other until the next
 * enable.
 */
#include "shop/ShopBuyPanel.h"

#include <utility>

#include "audio/AudioClipName.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "shop/ShopItem.h"
#include "shop/ShopPrice.h"

namespace BINGO {

ShopBuyPanel::ShopBuyPanel() = default;

void ShopBuyPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mPackImage", mPackImage);
  v.Field("mPackSprite0", mPackSprite[0]);
  v.Field("mPackSprite1", mPackSprite[1]);
  v.Field("mCountText", mCountText);
  v.Field("mPriceIcon", mPriceIcon);
  v.Field("mPriceText", mPriceText);
  v.Field("mYesButton", mYesButton);
  v.Field("mNoButton", mNoButton);
}

Panel* ShopBuyPanel::Show() {
  const std::string name(PanelName::ShopBuyPanel);
  return ShowFromBundle ? ShowFromBundle(name, std::string(kBundle)) : PanelManager::ShowPanel(name);
}

void ShopBuyPanel::InitButton() {
  if (mYesButton) Extension::AddClickEvent(mYesButton.Get(), [this] { OnYes(); });
  if (mNoButton) Extension::AddButtonEvent(mNoButton.Get(), [this] { OnNo(); }, AudioClipName::ClickButton);
}

void ShopBuyPanel::OnEnable() {
  Panel::OnEnable();
  // Cleared before the check for data, so a dialog that has no pack can still be closed with
  // either button.
  answered_ = false;
  if (!data) return;
  if (mCountText) mCountText->text = ShopPrice::CountText(*data);
  // PictureIndex gives only 0 or 1, which fits the two sprites: 120 tickets pick 0, 121 pick 1. A
  // missing sprite leaves the image as it was.
  if (const auto& pack = mPackSprite[static_cast<size_t>(ShopItem::PictureIndex(*data))]; pack && mPackImage)
    mPackImage->sprite = pack;
  ShopPrice::ShowPriceIcon(mPriceIcon.Get(), *data);
  if (mPriceText) mPriceText->text = ShopPrice::PriceText(*data);
}

void ShopBuyPanel::OnYes() {
  // A second press while the dialog hides charges nothing more.
  if (std::exchange(answered_, true)) return;
  // Buy can refuse even though the shop checked the balance before opening the dialog. The tip is
  // empty unless the balance is short, so a row with a buyCount of 0 closes without a message.
  if (data && !ShopPrice::Buy(*data))
    if (const std::string tip = ShopPrice::ShortfallTip(*data); !tip.empty()) GameManager::ShowGameTip(tip);
  PanelManager::HidePanel(this);
}

void ShopBuyPanel::OnNo() {
  if (std::exchange(answered_, true)) return;
  PanelManager::HidePanel(this);
}

}  // namespace BINGO
