/*
 * Displays one shop row and passes a tap on its buy button to the shop. Awake wires the button,
 * while Bind stores the row and fills the widgets. The click handler reads data and shopPanel at
 * the moment of the tap, so both may be set after Awake, and an item bound again reports its
 * newest row.
 */
#include "shop/ShopItem.h"

#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPrice.h"

namespace BINGO {

void ShopItem::Fields(Platform::FieldVisitor& v) {
  v.Field("m_BuyImage", m_BuyImage);
  v.Field("m_BuySprite0", m_BuySprite[0]);
  v.Field("m_BuySprite1", m_BuySprite[1]);
  v.Field("m_CountText", m_CountText);
  v.Field("m_PriceIcon", m_PriceIcon);
  v.Field("m_PriceText", m_PriceText);
  v.Field("m_BuyButton", m_BuyButton);
}

void ShopItem::Awake() {
  if (!m_BuyButton) return;
  Platform::Ptr<ShopItem> self(this);
  Extension::AddClickEvent(m_BuyButton.Get(), [self] {
    if (self && self->shopPanel && self->data) self->shopPanel->OnBuy(self->data);
  });
}

void ShopItem::Bind(const ShopRow& row) {
  // Stored even when null, which makes later taps do nothing; the widgets then keep what they
  // showed before.
  data = row;
  if (!row) return;
  if (m_CountText) m_CountText->text = ShopPrice::CountText(*row);
  ShopPrice::ShowPriceIcon(m_PriceIcon.Get(), *row);
  if (m_PriceText) m_PriceText->text = ShopPrice::PriceText(*row);
  const size_t picture = static_cast<size_t>(PictureIndex(*row));
  if (m_BuyImage && picture < m_BuySprite.size() && m_BuySprite[picture]) m_BuyImage->sprite = m_BuySprite[picture];
}

}  // namespace BINGO
