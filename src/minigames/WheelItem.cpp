/*
 * Shows a segment's config row as icon and count. InitItem is the single entry point, and each
 * missing piece (config, row, icon or valid format) has its own fallback, so a faulty row doesn't
 * stop the wheel from being built.
 */
#include "minigames/WheelItem.h"

#include "basics/text/Format.h"
#include "core/Extension.h"
#include "platform/engine/Fields.h"
#include "platform/resources/Resources.h"
#include "platform/system/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace V_Module::Wheel {

void WheelItem::Fields(Platform::FieldVisitor& v) {
  v.Field("mIcon", mIcon);
  v.Field("mCount", mCount);
  v.Field("mWheelItemConfig", mWheelItemConfig);
  v.Field("mIconSize", mIconSize);
}

void WheelItem::InitItem(int index) {
  itemIndex = index;
  const WheelItemData* row = mWheelItemConfig ? mWheelItemConfig->Find(index) : nullptr;
  if (!row) {
    // Warns only when a config is set but lacks the segment; having no config at all is a normal
    // state.
    if (mWheelItemConfig) Platform::Log::Warn("[V_Module.Wheel.WheelItemConfig]data not found! index: " + std::to_string(index));
    if (mCount) mCount->text = std::to_string(index);
    return;
  }
  // A row without an icon name leaves the image as the layout set it.
  if (mIcon && !row->icon.empty()) {
    mIcon->sprite = Platform::Resources::Load<Platform::Sprite>(row->icon);
    if (mIcon->sprite) BINGO::Extension::SetImageScaleMaxSize(mIcon.Get(), mIconSize);
  }
  if (mCount) {
    try {
      mCount->text = BINGO::Format(row->countFormat, row->count);
    } catch (const BINGO::FormatError& e) {
      Platform::Log::Warn(mWheelItemConfig->name() + ": segment " + std::to_string(index) + ": " + e.what());
      // A format string that can't be applied costs only the formatting: the plain number is shown
      // and the log names the config and segment.
      mCount->text = std::to_string(row->count);
    }
  }
}

}  // namespace V_Module::Wheel
