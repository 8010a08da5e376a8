// The day strip on the daily prize pop-up follows the sign-in record: the day claimed next is
// selected, the days of the cycle before it are claimed, and every icon fits its box.
#include "core/save/SaveManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/AwardDailyPrizePanel.h"
#include "rewards/RewardFixture.h"
#include "widgets/DailyBonus.h"
#include "widgets/DailyItem.h"

using namespace BINGO;

class DailyStripPanelTest : public RewardSceneTest {
 protected:
  V_Module::DailyBonus* OpenStrip() {
    PanelManager::ShowPanel("AwardDailyPrizePanel");
    Platform::Application::Step();
    auto* panel = Shown<AwardDailyPrizePanel>("AwardDailyPrizePanel");
    return panel ? panel->gameObject()->GetComponentInChildren<V_Module::DailyBonus>(true) : nullptr;
  }
  // Every cell before `today` claimed, `today` selected, none other marked.
  static void ExpectToday(V_Module::DailyBonus* strip, int today) {
    ASSERT_EQ(strip->dailyItems.size(), 7u);
    for (auto& item : strip->dailyItems) {
      EXPECT_EQ(item->IsClaimed(), item->DayIndex < today) << "day " << item->DayIndex << ", today " << today;
      EXPECT_EQ(item->IsSelect(), item->DayIndex == today) << "day " << item->DayIndex << ", today " << today;
    }
  }
};

TEST_F(DailyStripPanelTest, TheStripMarksTheSignInDayAndMovesOnWithAClaim) {
  SaveManager::SetSignDay(5);
  V_Module::DailyBonus* strip = OpenStrip();
  ASSERT_TRUE(strip);
  ExpectToday(strip, 5);
  for (auto& item : strip->dailyItems) {
    EXPECT_EQ(item->mDay->text, "DAY" + std::to_string(item->DayIndex));
    const Platform::Vector2 size = item->mIcon->transform().size();
    ASSERT_TRUE(item->mIcon->sprite) << "day " << item->DayIndex;
    const Platform::Vector2 native = item->mIcon->sprite->size();
    EXPECT_FLOAT_EQ(size.y, item->mIconSize.y);
    EXPECT_NEAR(size.x, item->mIconSize.y * native.x / native.y, 1e-3) << "the width follows the icon";
  }
  auto* panel = Shown<AwardDailyPrizePanel>("AwardDailyPrizePanel");
  ASSERT_TRUE(Click(panel->mClaimButton));
  RunFor(2.5);
  ASSERT_EQ(SaveManager::SignDay(), 6);
  ASSERT_EQ(OpenStrip(), strip);
  ExpectToday(strip, 6);  // today's day claimed, tomorrow's next, as the pop-up says
}

TEST_F(DailyStripPanelTest, AfterTheSeventhDayTheNextCycleStartsAtDayOne) {
  SaveManager::SetSignDay(7);
  V_Module::DailyBonus* strip = OpenStrip();
  ASSERT_TRUE(strip);
  ExpectToday(strip, 7);
  ASSERT_TRUE(Click(Shown<AwardDailyPrizePanel>("AwardDailyPrizePanel")->mClaimButton));
  RunFor(2.5);
  ASSERT_EQ(OpenStrip(), strip);
  ExpectToday(strip, 1);
}
