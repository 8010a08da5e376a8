/*
 * Checks the daily prize pop-up once per object, by comparing the marks on its day strip with the
 * saved sign-in day. Handle is polled with the current time: it returns true while the pop-up
 * opens, then takes the screenshot, checks and returns false from then on. A mismatch is reported
 * only through the error text, not the result.
 */
#include "app/autoplay/DailyStripStep.h"

#include "core/save/SaveManager.h"
#include "platform/engine/GameObject.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelManager.h"
#include "widgets/DailyBonus.h"
#include "widgets/DailyItem.h"

namespace App {

bool DailyStripStep::Handle(double now, const Say& say, const Say& screenshot, std::string& error) {
  if (done_ || !BINGO::PanelManager::IsPanelShowing("AwardDailyPrizePanel")) return false;
  if (seenAt_ < 0) seenAt_ = now;
  if (now - seenAt_ < kOpenSeconds) return true;
  done_ = true;
  screenshot("daily.png");
  BINGO::Panel* panel = BINGO::PanelManager::GetPanel("AwardDailyPrizePanel");
  auto* strip = panel ? panel->gameObject()->GetComponentInChildren<V_Module::DailyBonus>() : nullptr;
  if (!strip) {
    error = "the daily prize pop-up shows no day strip";
    return false;
  }
  const int today = BINGO::SaveManager::SignDay();
  for (const auto& item : strip->dailyItems) {
    if (!item) continue;
    // Days before today must be claimed and only today selected: with today at 3, DAY2 is claimed,
    // DAY3 is selected and DAY4 is neither.
    if (item->IsClaimed() != (item->DayIndex < today) || item->IsSelect() != (item->DayIndex == today)) {
      error = "the day strip marks DAY" + std::to_string(item->DayIndex) + " wrongly for sign-in day " +
              std::to_string(today);
      return false;
    }
  }
  say("the day strip marks DAY" + std::to_string(today) + " as the day claimed next");
  return false;
}

}  // namespace App
