/*
 * Measures the spacing of the lines, starts them all and times the pause they share. InitItems
 * must run before Roll, which needs the gap and a list without dead entries. From then on each
 * line moves itself in its own Update and reports a wrap, which raises the stop flag that all
 * lines read. OnEnable makes both calls unless IsManual is set, in which case they are left to the
 * caller.
 */
#include "widgets/Broadcast.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutGroup.h"
#include "widgets/BroadcastItem.h"

namespace V_Module {

using namespace Platform;

void Broadcast::Fields(FieldVisitor& v) {
  v.Field("broadcastItems", broadcastItems);
  v.Field("mRollSpeed", mRollSpeed);
  v.Field("mRollTimeGap", mRollTimeGap);
  v.Field("IsManual", IsManual);
  v.Field("mHorizontalLayoutGroup", mHorizontalLayoutGroup);
  v.Field("mVerticalLayoutGroup", mVerticalLayoutGroup);
  v.Field("mItemDirection", mItemDirection);
}

// Null and already listed lines are ignored. A new line starts moving at the next Roll, which also
// gives every line the new count.
void Broadcast::AddNewItem(BroadcastItem* item) {
  if (!item) return;
  for (const auto& existing : broadcastItems)
    if (existing.Get() == item) return;
  broadcastItems.emplace_back(item);
  item->SetBroadcast(this);
}

void Broadcast::RemoveItem(BroadcastItem* item) {
  std::erase_if(broadcastItems, [item](const Ptr<BroadcastItem>& p) { return p.Get() == item; });
}

void Broadcast::CleanAllItems() {
  for (auto& item : broadcastItems)
    if (item) item->StopMove();
  broadcastItems.clear();
  rolling_ = false;
}

GameObject* Broadcast::GetItemRoot() const {
  return (mItemDirection == ItemDirection::Horizontal ? mHorizontalLayoutGroup : mVerticalLayoutGroup).Get();
}

void Broadcast::SetLayoutGroupEnable(bool enable) {
  for (GameObject* root : {mHorizontalLayoutGroup.Get(), mVerticalLayoutGroup.Get()})
    if (root)
      if (auto* group = root->GetComponent<LayoutGroup>()) group->SetEnabled(enable);
}

void Broadcast::InitItems() {
  // Dead entries go first, as the code below and Roll use the entries without a check.
  std::erase_if(broadcastItems, [](const Ptr<BroadcastItem>& p) { return !p; });
  const bool horizontal = mItemDirection == ItemDirection::Horizontal;
  if (broadcastItems.size() >= 2) {
    const Vector2 a = broadcastItems[0]->transform().anchoredPosition;
    const Vector2 b = broadcastItems[1]->transform().anchoredPosition;
    // Lines at y 0 and -40 give a gap of 40, whatever their order.
    verticalGap = std::fabs(horizontal ? b.x - a.x : b.y - a.y);
  } else if (broadcastItems.size() == 1) {
    const Vector2 size = broadcastItems[0]->transform().size();
    verticalGap = horizontal ? size.x : size.y;
  } else {
    verticalGap = 0;
  }
  for (auto& item : broadcastItems) item->SetBroadcast(this);
}

void Broadcast::Roll() {
  if (broadcastItems.empty() || verticalGap <= 0) return;  // nothing to move, no slots to snap to
  // An active layout group would put the lines back in their places while they move.
  SetLayoutGroupEnable(false);
  const int count = static_cast<int>(broadcastItems.size());
  for (auto& item : broadcastItems) {
    item->itemGap = verticalGap;
    item->StartMove(verticalGap, mRollSpeed, count, {});
  }
  rolling_ = true;
}

void Broadcast::ReportWrap(BroadcastItem& item) {
  if (OnReachEnd_String) OnReachEnd_String(item.GetContent());
  if (OnReachEnd) OnReachEnd();
  if (item.OnReachDisplay) item.OnReachDisplay();
  // Set after the callbacks, so a stop flag they change is overwritten by this pause.
  needStop_ = true;
  pauseLeft_ = mRollTimeGap;
}

void Broadcast::OnEnable() {
  if (IsManual) return;
  InitItems();
  Roll();
}

void Broadcast::Update() {
  // A stop set through SetNeedStop with no pause time left is not ended here; it lasts until
  // cleared the same way.
  if (!needStop_ || pauseLeft_ <= 0) return;
  pauseLeft_ -= Time::deltaTime;
  if (pauseLeft_ <= 0) needStop_ = false;
}

}  // namespace V_Module
