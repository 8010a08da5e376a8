/*
 * Fills one ring slot from a jackpot entry and drives its claimed mark. Bind can run again on the
 * same slot: it rewrites the texts and picture, drops the selection and ends by setting the mark
 * from the entry without animation. The pop is for a claim made while the slot is on screen.
 */
#include "prizes/MyMarqueeItem.h"

#include "basics/text/NumberFormat.h"
#include "core/Extension.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardSprites.h"
#include "tables/ConfigManager.h"
#include "tables/PrizeDataConfig.h"
#include "widgets/MarqueeItem.h"

namespace BINGO {

void MyMarqueeItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mMarqueeItem", mMarqueeItem);
  v.Field("mIcon", mIcon);
  v.Field("mDetail", mDetail);
  v.Field("mCount", mCount);
  v.Field("mClaimed", mClaimed);
}

void MyMarqueeItem::Bind(const ItemData_Prize::Jackpot& entry) {
  if (mMarqueeItem) mMarqueeItem->SetSelect(false);
  const auto row = ConfigManager::PrizeDataConfig().GetPrizeItemData(entry.rewardType);
  if (mDetail) mDetail->text = row.detail;
  // AwardCount is in tenths, so 15 reads "x1.5"; a LuckyPuzzle entry hides its amount.
  if (mCount) mCount->text = entry.rewardType == RewardType::LuckyPuzzle ? "?" : "x" + NumberFormat::Shortest(entry.AwardCount / 10.f);
  if (mIcon) {
    mIcon->sprite = RewardSprites::Named(row.sprite);
    if (iconSize_.x <= 0) iconSize_ = mIcon->transform().size();  // the layout's box, before the first fit
    Extension::SetImageScaleMaxSize(mIcon.Get(), iconSize_);
  }
  SetClaimed(entry.HasClaimed, false);
}

void MyMarqueeItem::SetClaimed(bool claimed, bool pop) {
  if (!mClaimed) return;
  mClaimed->SetActive(claimed);
  mClaimed->transform().localScale = {1, 1};
  if (claimed && pop) {
    // The mark jumps to the larger scale and eases back to 1, so it ends at the same size as a
    // mark shown without the pop.
    mClaimed->transform().localScale = {kClaimPopScale, kClaimPopScale};
    Platform::DOScale(mClaimed->transform(), 1, kClaimPopTime).SetEase(Platform::Ease::InQuad);
  }
}

bool MyMarqueeItem::IsClaimedShown() const { return mClaimed && mClaimed->activeSelf(); }

}  // namespace BINGO
