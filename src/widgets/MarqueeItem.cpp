/*
 * Shows one slot of the draw ring: its reward, a claimed mark and a select mark that can be steady
 * or flash. Shine and SetSelect share the select mark and the shine_ sequence, so each kills a
 * running flash before touching the mark.
 */
#include "widgets/MarqueeItem.h"

#include "audio/AudioManager.h"
#include "basics/text/Format.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace V_Module {

void MarqueeItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mIcon", mIcon);
  v.Field("mCount", mCount);
  v.Field("mDetail", mDetail);
  v.Field("mSelect", mSelect);
  v.Field("mClaimed", mClaimed);
  v.Field("mItemIndex", mItemIndex);
  v.Field("mShineTime", mShineTime);
}

// Reads the mark object itself, so it is also true during a flash.
bool MarqueeItem::IsSelect() const { return mSelect && mSelect->activeSelf(); }
bool MarqueeItem::IsClaimed() const { return mClaimed && mClaimed->activeSelf(); }

void MarqueeItem::SetSelect(bool select) {
  // A flash left running would hide the mark at its end, undoing a SetSelect(true) made just after
  // the last Shine.
  shine_.Kill();
  if (!mSelect) return;
  // A killed flash can leave the mark half faded, so full opacity is restored.
  if (auto* group = mSelect->GetComponent<Platform::CanvasGroup>()) group->alpha = 1;
  mSelect->SetActive(select);
}

void MarqueeItem::SetClaim(bool claimed) {
  if (mClaimed) mClaimed->SetActive(claimed);
}

void MarqueeItem::SetMarqueeItemData(const BINGO::MarqueeItemData& data) {
  MarqueeItemData = data;
  // An empty sprite name keeps the icon already shown.
  if (mIcon && !data.sprite.empty()) mIcon->sprite = Platform::Resources::Load<Platform::Sprite>("Sprites/rewards/" + data.sprite);
  if (mCount) mCount->text = BINGO::Format(data.countFormat.empty() ? "{0}" : data.countFormat, data.count);
  if (mDetail) mDetail->text = data.detail;
}

// Fades the mark in and out over mShineTime, half for each. Every slot has its own sequence, so a
// flash may still be fading when the next slot lights. Without a CanvasGroup the mark stays on
// until SetSelect(false).
void MarqueeItem::Shine() {
  BINGO::AudioManager::PlayAudio(BINGO::AudioClipName::RealPrizeDraw, false);
  if (!mSelect) return;
  shine_.Kill();
  mSelect->SetActive(true);
  auto* group = mSelect->GetComponent<Platform::CanvasGroup>();
  if (!group) return;
  group->alpha = 0;
  const float half = mShineTime / 2;
  Platform::Ptr<MarqueeItem> self = this;
  shine_ = Platform::Sequence::Create();
  shine_.Append(Platform::DOFade(*group, 1, half))
      .Append(Platform::DOFade(*group, 0, half))
      .AppendCallback([self] {
        // The slot or its mark may be gone by the time the fade ends.
        if (!self || !self->mSelect) return;
        // Opacity goes back to full before hiding, so the mark is visible when next switched on.
        if (auto* g = self->mSelect->GetComponent<Platform::CanvasGroup>()) g->alpha = 1;
        self->mSelect->SetActive(false);
      })
      .SetTarget(this);
}

}  // namespace V_Module
