/*
 * Turns a button click into a selection request to the owning scroll, then tells its own listener.
 * The scroll answers through SetSelected, which records the state and switches the mark.
 */
#include "widgets/EasyScrollItem.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "widgets/EasyScroll.h"

namespace V_Module {

using namespace Platform;

void EasyScrollItem::Fields(FieldVisitor& v) {
  v.Field("mSelect", mSelect);
  v.Field("mClickButton", mClickButton);
  v.Field("mEasyScroll", mEasyScroll);
  v.Field("ItemIndex", ItemIndex);
}

void EasyScrollItem::Awake() {
  Ptr<EasyScrollItem> self = this;
  if (mClickButton) mClickButton->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void EasyScrollItem::SetSelected(bool selected) {
  selected_ = selected;
  if (mSelect) mSelect->SetActive(selected);
}

void EasyScrollItem::OnClick() {
  // The scroll goes first, so OnClickItem sees the new selection; it also runs when there is no
  // scroll.
  if (mEasyScroll) mEasyScroll->OnItemIndexChanged(ItemIndex);
  if (OnClickItem) OnClickItem();
}

}  // namespace V_Module
