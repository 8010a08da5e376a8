/*
 * Shows one dealt cell: SetItem stores it, then writes its icon and amount into whichever views
 * the layout has bound.
 */
#include "minigames/ScratchItem.h"

#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/RewardSprites.h"

namespace BINGO {

void ScratchItem::Fields(Platform::FieldVisitor& v) {
  v.Field("m_IconImage", m_IconImage);
  v.Field("m_CountText", m_CountText);
}

std::string ScratchItem::CountText(const ScratchRewardConfigData& cell) {
  return cell.rewardType == RewardType::Gold ? Extension::GetGoldText(cell.rewardCount)
                                             : Extension::GetCashText(cell.rewardCount);
}

void ScratchItem::SetItem(const ScratchRewardConfigData& cell) {
  // Stored before the views are touched, so `data` matches the dealt cell even when the icon or
  // the text is missing.
  data = cell;
  if (m_IconImage) {
    m_IconImage->sprite = RewardSprites::Icon(cell.rewardType);
    Extension::SetImageScaleMaxSize(m_IconImage.Get(), {kIconBox, kIconBox});
  }
  if (m_CountText) m_CountText->text = CountText(cell);
}

}  // namespace BINGO
