/*
 * Fills a day cell from the table row whose day is DayIndex, each time the cell is enabled.
 * Refresh gets the table from Table, then sets the label, icon and count, skipping parts the
 * template lacks. The claimed and selected marks are separate: they are set from outside through
 * SetMarks, and Refresh leaves them alone.
 */
#include "widgets/DailyItem.h"

#include "basics/text/Format.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/system/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tables/ConfigManager.h"
#include "tables/DailyItemConfig.h"

namespace V_Module {

using Platform::Vector2;

void DailyItem::Fields(Platform::FieldVisitor& v) {
  v.Field("DayIndex", DayIndex);
  v.Field("mDay", mDay);
  v.Field("mIcon", mIcon);
  v.Field("mIconSize", mIconSize);
  v.Field("mCount", mCount);
  v.Field("mClaimed", mClaimed);
  v.Field("mSelect", mSelect);
}

// A zero in `target` means "follow the picture's proportions". For a 200 x 100 picture, (0, 50)
// gives 100 x 50 and (80, 0) gives 80 x 40; with both set the picture may be stretched. An empty
// native side gives 0 instead of a division by zero.
Vector2 DailyItem::FitIconSize(Vector2 native, Vector2 target) {
  const bool noWidth = target.x == 0, noHeight = target.y == 0;
  if (noWidth && noHeight) return native;
  if (!noWidth && !noHeight) return target;
  if (noWidth) return {native.y > 0 ? target.y * native.x / native.y : 0, target.y};
  return {target.x, native.x > 0 ? target.x * native.y / native.x : 0};
}

const BINGO::DailyItemConfig* DailyItem::Table() const {
  // A table set on the cell wins over the shared one.
  if (mDailyItemConfig) return mDailyItemConfig;
  auto* holder = BINGO::ConfigManager::Instance();
  return holder && holder->HasTables() ? &BINGO::ConfigManager::DailyItemConfig() : nullptr;
}

void DailyItem::OnEnable() { Refresh(); }

bool DailyItem::Refresh() {
  const BINGO::DailyItemConfig* table = Table();
  const BINGO::DailyItemData* row = table ? table->Find(DayIndex) : nullptr;
  // Tables that are not loaded end here too, with the cell's earlier contents untouched.
  if (!row) {
    Platform::Log::Error("[V_Module.DailyBonus.DailyItemConfig]data not found! dayIndex: {}", DayIndex);
    return false;
  }
  if (mDay) mDay->text = BINGO::Format("DAY{0}", DayIndex);
  if (mIcon && !row->icon.empty()) {
    mIcon->sprite = Platform::Resources::Load<Platform::Sprite>("Sprites/rewards/" + row->icon);
    mIcon->SetNativeSize();
    if (mIcon->sprite) mIcon->transform().SetSize(FitIconSize(mIcon->sprite->size(), mIconSize));
  }
  if (mCount) {
    try {
      mCount->text = BINGO::Format(row->countFormat.empty() ? "{0}" : row->countFormat, row->count);
    } catch (const BINGO::FormatError& e) {
      Platform::Log::Error("DailyItem: day {}: count format \"{}\": {}", DayIndex, row->countFormat, e.what());
      mCount->text = std::to_string(row->count);
    }
  }
  return true;
}

void DailyItem::SetMarks(bool claimed, bool select) {
  if (mClaimed) mClaimed->SetActive(claimed);
  if (mSelect) mSelect->SetActive(select);
}

// The mark object's own active flag is the only record, so a cell without that object reports
// false even after SetMarks.
bool DailyItem::IsClaimed() const { return mClaimed && mClaimed->activeSelf(); }
bool DailyItem::IsSelect() const { return mSelect && mSelect->activeSelf(); }

}  // namespace V_Module
