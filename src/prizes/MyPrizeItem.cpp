/*
 * Shows one product with the pieces held for it, and swaps the bar for the exchange button when
 * there are enough. Bind stores the row that the other methods work from; Refresh reads the held
 * amount from the save again, so the owner calls it after a change. The tile spends nothing
 * itself: a press is handed to onExchange.
 */
#include "prizes/MyPrizeItem.h"

#include "basics/text/NumberFormat.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardSprites.h"
#include "widgets/Progress.h"

namespace BINGO {

void MyPrizeItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mIcon", mIcon);
  v.Field("mDetail", mDetail);
  v.Field("mProgress", mProgress);
  v.Field("mProgressText", mProgressText);
  v.Field("mExchangeButton", mExchangeButton);
  v.Field("mExchangeAnimator", mExchangeAnimator);
}

void MyPrizeItem::Awake() {
  Platform::Ptr<MyPrizeItem> self = this;
  if (mExchangeButton)
    Extension::AddClickEvent(mExchangeButton.Get(), [self] {
      // onExchange is looked up at the press, so the owner may set it after Awake has run.
      if (self && self->onExchange) self->onExchange(*self);
    });
}

void MyPrizeItem::Bind(const PrizeItemData& row) {
  // A copy, so the caller's table rows need not outlive the tile.
  row_ = row;
  if (mDetail) mDetail->text = row.detail;
  if (mIcon) {
    mIcon->sprite = RewardSprites::Named(row.sprite);
    if (iconSize_.x <= 0) iconSize_ = mIcon->transform().size();  // the layout's box, before the first fit
    Extension::SetImageScaleMaxSize(mIcon.Get(), iconSize_);
  }
  if (mProgress) mProgress->SetMaxValue(row.all);
  Refresh();
}

bool MyPrizeItem::CanExchange() const {
  // Without the first test, a row that asks for 0 pieces could be exchanged with nothing held.
  return row_.all > 0 && SaveManager::GetItem<float>(row_.itemType) >= row_.all;
}

void MyPrizeItem::Refresh() {
  const float held = SaveManager::GetItem<float>(row_.itemType);
  const bool ready = CanExchange();
  if (mProgress) {
    mProgress->gameObject()->SetActive(!ready);
    // The test keeps a row with 0 in `all` from dividing by zero.
    mProgress->SetSliderValue(row_.all > 0 ? held / row_.all : 0, true);
  }
  if (mProgressText) mProgressText->text = NumberFormat::Shortest(held) + "/" + NumberFormat::Shortest(row_.all);
  if (mExchangeButton) mExchangeButton->gameObject()->SetActive(ready);
  if (mExchangeAnimator && ready) mExchangeAnimator->SetBool("ShowScaler", true);
}

}  // namespace BINGO
