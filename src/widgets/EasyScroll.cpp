/*
 * Sets up a scroll area for one of three directions and keeps one of its items selected. Awake
 * picks the content holder and links the items to this object; a tapped item then calls
 * OnItemIndexChanged, which moves the selection and reports it.
 */
#include "widgets/EasyScroll.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "widgets/EasyScrollItem.h"

namespace V_Module {

using namespace Platform;

void EasyScroll::Fields(FieldVisitor& v) {
  v.Field("mScrollRect", mScrollRect);
  v.Field("mScrollType", mScrollType);
  v.Field("mHorizontalContent", mHorizontalContent);
  v.Field("mVerticalContent", mVerticalContent);
  v.Field("mBothContent", mBothContent);
  v.Field("mEasyScrollItems", mEasyScrollItems);
}

void EasyScroll::Awake() {
  GameObject* content = mScrollType == ScrollType::Horizontal ? mHorizontalContent.Get()
                        : mScrollType == ScrollType::Vertical ? mVerticalContent.Get()
                                                              : mBothContent.Get();
  // Shows the holder for the chosen direction and hides the others. If that holder is not set, the
  // remaining ones are hidden and the scroll rect keeps its content.
  for (GameObject* holder : {mHorizontalContent.Get(), mVerticalContent.Get(), mBothContent.Get()})
    if (holder) holder->SetActive(holder == content);
  if (mScrollRect) {
    mScrollRect->horizontal = mScrollType != ScrollType::Vertical;
    mScrollRect->vertical = mScrollType != ScrollType::Horizontal;
    if (content) mScrollRect->content = content;
  }
  for (size_t i = 0; i < mEasyScrollItems.size(); ++i) {
    if (!mEasyScrollItems[i]) continue;
    mEasyScrollItems[i]->mEasyScroll = this;
    // An index set beforehand is kept and a negative one becomes the list position: -1, 5, -1
    // turns into 0, 5, 2. Empty entries still use up a position.
    if (mEasyScrollItems[i]->ItemIndex < 0) mEasyScrollItems[i]->ItemIndex = static_cast<int>(i);
  }
}

// When items share an index, the first in the list is returned.
EasyScrollItem* EasyScroll::ItemAt(int index) const {
  for (const auto& item : mEasyScrollItems)
    if (item && item->ItemIndex == index) return item.Get();
  return nullptr;
}

bool EasyScroll::SetCurrentItemIndex(int index) {
  // Looked up before the marks are cleared, so an unknown index leaves the old selection standing.
  EasyScrollItem* chosen = ItemAt(index);
  if (!chosen) return false;
  for (const auto& item : mEasyScrollItems)
    if (item) item->SetSelected(false);
  currentItemIndex_ = index;
  chosen->SetSelected(true);
  return true;
}

// Tapping the item already selected calls back again, while SetCurrentItemIndex on its own changes
// the selection without a callback.
void EasyScroll::OnItemIndexChanged(int index) {
  if (SetCurrentItemIndex(index) && onItemIndexChanged) onItemIndexChanged(index);
}

}  // namespace V_Module
