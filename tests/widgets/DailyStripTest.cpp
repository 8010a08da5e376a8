// The day strip: the icon fit, the marks around today, and a cell whose day the table lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "tables/DailyItemConfig.h"
#include "widgets/DailyBonus.h"
#include "widgets/DailyItem.h"

using namespace V_Module;
using Platform::GameObject;
using Platform::Vector2;

TEST(DailyItemIconFit, AZeroSideFollowsTheAspectAndTwoZerosKeepTheNativeSize) {
  struct Case {
    Vector2 native, target, fitted;
  };
  const Case cases[] = {
      {{120, 60}, {0, 0}, {120, 60}},
      {{120, 60}, {0, 30}, {60, 30}},     // the width follows
      {{120, 60}, {90, 0}, {90, 45}},     // the height follows
      {{120, 60}, {50, 50}, {50, 50}},    // both given: the box as it is
      {{0, 0}, {0, 40}, {0, 40}},         // an empty icon: nothing to divide by
      {{40, 0}, {0, 40}, {0, 40}},
  };
  for (const auto& c : cases) {
    // A zero side is worked out from the other: 120x60 into {0, 30} gives a width of 30 * 120 / 60
    // = 60. If the native side to divide by is zero, the missing side stays 0, as for {40, 0}.
    const Vector2 got = DailyItem::FitIconSize(c.native, c.target);
    EXPECT_FLOAT_EQ(got.x, c.fitted.x) << c.native.x << "x" << c.native.y << " into " << c.target.x << "x" << c.target.y;
    EXPECT_FLOAT_EQ(got.y, c.fitted.y) << c.native.x << "x" << c.native.y << " into " << c.target.x << "x" << c.target.y;
  }
}

// Builds strips of day cells over a small table and collects the errors logged meanwhile. The
// cells point at the fixture's table, so a row added during a test is seen at their next refresh.
class DailyStripTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each row tries another count format: a normal one, one without a placeholder, an empty one,
    // one with two decimals, and one whose brace is never closed.
    table.dailyItemDatas = {{1, "", 10, "x{0}"}, {2, "", 0, "x?"}, {3, "", 5, ""},
                            {4, "", 1, "{0:N2}"}, {5, "", 7, "x{0"}};
    // The sink captures the fixture, so it must be removed in TearDown; a later message would
    // otherwise write into a destroyed list.
    Platform::Log::AddSink([this](Platform::Log::Level level, const std::string& text) {
      if (level == Platform::Log::Level::Error) errors.push_back(text);
    });
  }
  void TearDown() override {
    Platform::Log::ClearSinks();
    EngineTest::TearDown();
  }
  // A strip of cells for `days`, each with its texts and marks; its first frame runs.
  DailyBonus* Strip(const std::vector<int>& days) {
    auto* root = GameObject::Create("Strip");
    // The root stays inactive while the cells are put together, so they do not start before their
    // day, table, texts and marks are set.
    root->SetActive(false);
    auto* strip = root->AddComponent<DailyBonus>();
    for (int day : days) {
      auto* cell = GameObject::Create("Day" + std::to_string(day), root);
      auto* item = cell->AddComponent<DailyItem>();
      item->DayIndex = day;
      item->mDailyItemConfig = &table;
      item->mDay = GameObject::Create("Day", cell)->AddComponent<Platform::Text>();
      item->mCount = GameObject::Create("Count", cell)->AddComponent<Platform::Text>();
      item->mClaimed = GameObject::Create("Claimed", cell);
      item->mSelect = GameObject::Create("Select", cell);
      item->mClaimed->SetActive(false);
      item->mSelect->SetActive(false);
      strip->dailyItems.push_back(item);
    }
    // Now the cells start with everything in place, and the step below gives the strip its first
    // frame.
    root->SetActive(true);
    Platform::Application::Step();
    return strip;
  }

  BINGO::DailyItemConfig table;
  std::vector<std::string> errors;
};

TEST_F(DailyStripTest, StartedItMarksDaysBeforeThreeClaimedAndThreeSelected) {
  // Days before today are claimed, today alone is selected, and later days carry neither mark.
  DailyBonus* strip = Strip({1, 2, 3, 4, 5});
  ASSERT_EQ(strip->Today(), 3) << "without the sign-in record";
  const bool claimed[] = {true, true, false, false, false};
  const bool select[] = {false, false, true, false, false};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(strip->dailyItems[i]->IsClaimed(), claimed[i]) << "day " << i + 1;
    EXPECT_EQ(strip->dailyItems[i]->IsSelect(), select[i]) << "day " << i + 1;
  }
  // Moving back to day 1 must also take away the marks that days 1 to 3 got before, not just add
  // new ones.
  strip->MarkToday(1);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(strip->dailyItems[i]->IsClaimed()) << "day " << i + 1;
  EXPECT_TRUE(strip->dailyItems[0]->IsSelect());
  strip->MarkToday(8);  // past the cycle: every day gone, none today
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(strip->dailyItems[i]->IsClaimed()) << "day " << i + 1;
    EXPECT_FALSE(strip->dailyItems[i]->IsSelect()) << "day " << i + 1;
  }
}

TEST_F(DailyStripTest, EachCellShowsItsDayAndItsRowsCountInTheRowsFormat) {
  DailyBonus* strip = Strip({1, 2, 3, 4, 5});
  const char* days[] = {"DAY1", "DAY2", "DAY3", "DAY4", "DAY5"};
  // The count goes into the row's own format: 10 in "x{0}" gives x10, and 1 in "{0:N2}" gives
  // 1.00. An empty format shows the bare number without an error.
  const char* counts[] = {"x10", "x?", "5", "1.00", "7"};  // a broken format shows the number
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(strip->dailyItems[i]->mDay->text, days[i]);
    EXPECT_EQ(strip->dailyItems[i]->mCount->text, counts[i]);
  }
  // Only the unclosed format is reported, and the message quotes it so that the row can be found.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("x{0"), std::string::npos) << errors[0];
}

TEST_F(DailyStripTest, ACellWhoseDayTheTableLacksLogsItsIndexAndKeepsItsTexts) {
  DailyBonus* strip = Strip({2, 9});
  DailyItem* missing = strip->dailyItems[1].Get();
  // The cell leaves its text alone when no row is found, so whatever it held before stays visible.
  EXPECT_EQ(missing->mDay->text, "");
  EXPECT_EQ(strip->dailyItems[0]->mDay->text, "DAY2");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "[V_Module.DailyBonus.DailyItemConfig]data not found! dayIndex: 9");
  missing->gameObject()->SetActive(false);
  missing->gameObject()->SetActive(true);  // read again whenever it is shown
  // Showing the cell again repeats the lookup, and so the error.
  EXPECT_EQ(errors.size(), 2u);
  // The cell looks its row up again at each refresh, so a row added later is enough and Refresh
  // then returns true.
  table.dailyItemDatas.push_back({9, "", 3, "x{0}"});
  EXPECT_TRUE(missing->Refresh());
  EXPECT_EQ(missing->mDay->text, "DAY9");
  EXPECT_EQ(missing->mCount->text, "x3");
}
