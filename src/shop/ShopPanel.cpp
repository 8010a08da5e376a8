/*
 * Builds the list of packs from the shop table and starts a purchase when one is tapped. Awake
 * makes the rows and gives each a pointer back to this panel. A tap returns through that pointer
 * to OnBuy, which either stops, with a tip if the balance is short, or hands the row to
 * ShopBuyPanel.
 */
#include "shop/ShopPanel.h"

#include "audio/AudioClipName.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/panels/PanelManager.h"
#include "shop/ShopBuyPanel.h"
#include "shop/ShopItem.h"
#include "shop/ShopPrice.h"
#include "tables/ConfigManager.h"

namespace BINGO {

using namespace Platform;

ShopPanel::ShopPanel() = default;

void ShopPanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mShopItemTemplate", mShopItemTemplate);
  v.Field("mList", mList);
  v.Field("mTopImage", mTopImage);
  v.Field("mCloseButton", mCloseButton);
}

void ShopPanel::Awake() {
  Panel::Awake();
  MakeRows();
}

void ShopPanel::InitButton() {
  if (mCloseButton)
    Extension::AddButtonEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); }, AudioClipName::ClickButton);
}

void ShopPanel::MakeRows() {
  // Rows that already exist end the call, so repeating it adds no duplicates. Without a template
  // or a ConfigManager nothing is made and items stays empty.
  if (!items.empty() || !mShopItemTemplate || !ConfigManager::Instance()) return;
  GameObject* root = mList ? mList.Get() : gameObject();
  for (const ShopRow& row : ConfigManager::ShopConfig().GetAllShopConfigDatas()) {
    GameObject* made = Instantiate(*mShopItemTemplate, root);
    ShopItem* item = made ? made->GetComponent<ShopItem>() : nullptr;
    if (!item) {
      Log::Error("ShopPanel: the pack template has no ShopItem");
      return;
    }
    item->shopPanel = this;
    item->Bind(row);
    items.emplace_back(item);
  }
}

void ShopPanel::OnEnable() {
  Panel::OnEnable();
  if (!mTopImage) return;
  // A fade left over from an earlier showing is stopped first, or it would keep changing the alpha
  // alongside the new one. The alpha then restarts from 0.
  Tween::Kill(mTopImage.Get());
  mTopImage->color.a = 0;
  DOFade(*mTopImage, 1, kTopFadeSeconds);
}

void ShopPanel::OnBuy(const ShopRow& row) {
  if (!row) return;
  if (!ShopPrice::CanPay(*row)) {
    // A price kind the shop does not take does nothing.
    if (const std::string tip = ShopPrice::ShortfallTip(*row); !tip.empty()) GameManager::ShowGameTip(tip);
    return;
  }
  // The row must be in place before Show, because the dialog reads it in OnEnable to fill its
  // texts and pictures.
  ShopBuyPanel::data = row;
  ShopBuyPanel::Show();
}

}  // namespace BINGO
