/*
 * Moves one line toward lower offsets and sends it back to the far end when it passes the last
 * slot. Speed, gap and count come from StartMove, and the direction from the ticker. While the
 * ticker's stop flag is up the line stands on its nearest slot, which removes the small overshoot
 * of each frame.
 */
#include "widgets/BroadcastItem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "widgets/Broadcast.h"

namespace V_Module {

using namespace Platform;

void BroadcastItem::Fields(FieldVisitor& v) {
  v.Field("mContent", mContent);
  v.Field("mBroadcast", mBroadcast);
}

void BroadcastItem::SetItem(const std::string& text) {
  if (mContent) mContent->text = text;
}

std::string BroadcastItem::GetContent() const { return mContent ? mContent->text : std::string(); }

bool BroadcastItem::Horizontal() const {
  return mBroadcast && mBroadcast->mItemDirection == ItemDirection::Horizontal;
}

float BroadcastItem::Offset() const {
  const Vector2 p = transform().anchoredPosition;
  return Horizontal() ? p.x : p.y;
}

// The other axis is set to 0, so lines stay on the ticker's axis.
void BroadcastItem::SetOffset(float offset) {
  transform().anchoredPosition = Horizontal() ? Vector2{offset, 0} : Vector2{0, offset};
}

void BroadcastItem::StartMove(float gap, float speed, int count, std::function<void()> onReachBottom) {
  itemGap = gap;
  speed_ = speed;
  count_ = count;
  onReachBottom_ = std::move(onReachBottom);
  moving_ = gap > 0 && count > 0;
}

bool BroadcastItem::IsShowing() const { return std::fabs(Offset()) < itemGap / 2; }

void BroadcastItem::FixLocalPos(float gap, int count) {
  // Also keeps the division below from a zero gap. With gap 40, an offset of -47 snaps to -40.
  if (gap <= 0) return;
  const float k = std::clamp(std::round(Offset() / gap), static_cast<float>(-count), static_cast<float>(count));
  SetOffset(k * gap);
}

void BroadcastItem::Update() {
  if (!moving_ || !mBroadcast) return;
  if (mBroadcast->NeedStop()) {
    FixLocalPos(itemGap, count_);
    return;
  }
  const float step = speed_ * Time::deltaTime;
  bool wrapped = false;
  if (Horizontal()) {
    SetOffset(Offset() - step);
    // A wrap shifts the line by count gaps in either direction. With 3 lines, horizontal goes from
    // -1 gap to 2 gaps, vertical from -2 gaps to 1.
    if (Offset() <= -itemGap) {
      SetOffset(itemGap * static_cast<float>(count_ - 1));
      wrapped = true;
    }
  } else {
    SetOffset(Offset() - step);
    if (Offset() <= -itemGap * static_cast<float>(count_ - 1)) {
      SetOffset(itemGap);
      wrapped = true;
    }
  }
  if (!wrapped) return;
  if (onReachBottom_) onReachBottom_();
  // Comes after the move, so callbacks find the line in its new slot.
  mBroadcast->ReportWrap(*this);
}

}  // namespace V_Module
