#include "widgets/DailyBonus.h"

#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "widgets/DailyItem.h"

namespace V_Module {

void DailyBonus::Fields(Platform::FieldVisitor& v) {
  v.Field("dailyItems", dailyItems);
  v.Field("mFollowSignIn", mFollowSignIn);
}

int DailyBonus::Today() const {
  if (mFollowSignIn && BINGO::SaveManager::Instance()) return BINGO::SaveManager::SignDay();
  return kFixedToday;
}

void DailyBonus::MarkToday(int today) {
  for (auto& item : dailyItems) {
    if (!item) continue;
    item->SetMarks(item->DayIndex < today, item->DayIndex == today);
  }
}

void DailyBonus::Start() {
  started_ = true;
  MarkToday(Today());
}

// A strip shown again (its pop-up reopened) marks the sign-in day as it is now.
void DailyBonus::OnEnable() {
  if (started_) MarkToday(Today());
}

}  // namespace V_Module
