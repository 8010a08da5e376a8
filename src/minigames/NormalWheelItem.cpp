/*
 * Fills one wheel segment from a table row. SetItemData keeps a copy of the row, and ShowAmount
 * later takes its unit from that copy, so an owner can change the amount without passing the row
 * again.
 */
#include "minigames/NormalWheelItem.h"

#include "core/Extension.h"
#include "minigames/FullWheelRules.h"
#include "minigames/WheelItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "rewards/RewardSprites.h"

namespace BINGO {

void NormalWheelItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mWheelItem", mWheelItem);
  v.Field("mItemDetail", mItemDetail);
  v.Field("mIcon", mIcon);
}

void NormalWheelItem::SetItemData(const WheelConfigData& row) {
  mItemData = row;
  if (mIcon) {
    mIcon->sprite = row.icon.empty() ? RewardSprites::Icon(row.rewardType) : RewardSprites::Named(row.icon);
    // A missing sprite hides the icon object; a found one also brings back an icon that ClearItem
    // had hidden.
    mIcon->gameObject()->SetActive(mIcon->sprite != nullptr);
    if (mIcon->sprite) Extension::SetImageScaleMaxSize(mIcon.Get(), kIconSize);
  }
  // Comes after the row is stored, because ShowAmount reads the reward type from mItemData.
  ShowAmount(FullWheelRules::TeaserAmount(row));
}

void NormalWheelItem::ClearItem() {
  mItemData = {};
  if (mIcon) mIcon->gameObject()->SetActive(false);
  if (mItemDetail) mItemDetail->text.clear();
}

void NormalWheelItem::ShowAmount(int amount) {
  if (mItemDetail) mItemDetail->text = FullWheelRules::AmountText(mItemData.rewardType, amount);
}

Platform::Vector2 NormalWheelItem::FlyStart() const {
  if (mIcon) return mIcon->transform().position();
  return transform().position();
}

}  // namespace BINGO
