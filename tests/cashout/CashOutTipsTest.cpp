// The reached-amount pop-up and its tips, and the coin and product goals.
#include <gtest/gtest.h>

#include "cashout/GoldItem.h"
#include "cashout/WaitCashOutPanel.h"
#include "screens/panels/PanelManager.h"
#include "CashOutFixture.h"

using namespace BINGO;
using Platform::Application;

// Covers the pop-up that announces a reached amount and the goals shown for coins and collected
// pieces. SetWaitCashData only queues a tip; showing the panel marks it as shown, along with other
// cash tips the balance covers, and empties the queue. Goal checks need no panel: they read the
// text, fill and tip directly from a GoldItem, after setting the balance and the target.
TEST_F(CashOutTest, ATipIsMarkedShownOnlyWhenItsPopUpShowsIt) {
  const auto& tips = SaveManager::WaitCashDatas();
  WaitCashOutPanel::SetWaitCashData(tips[0].cashType, tips[0].cashCount);
  EXPECT_FALSE(tips[0].isShowTip) << "queued is not shown";
  SetBalance(RewardType::Cash, 20000);
  PanelManager::ShowPanel("WaitCashOutPanel");
  Application::Step();
  auto* popup = Shown<WaitCashOutPanel>("WaitCashOutPanel");
  ASSERT_TRUE(popup && popup->IsPanelShowing());
  EXPECT_EQ(popup->mCountText->text, "$100.00");
  EXPECT_TRUE(tips[0].isShowTip);
  EXPECT_TRUE(tips[1].isShowTip) << "a smaller cash amount than the balance";
  for (const auto& tip : tips) {
    if (tip.cashType != RewardType::Cash) {
      EXPECT_FALSE(tip.isShowTip) << "a cash balance marks no gift card";
    }
  }
  EXPECT_FALSE(WaitCashOutPanel::HasPending());

  ASSERT_TRUE(Click(popup->mOpenButton));
  Application::Step();
  EXPECT_TRUE(PanelManager::IsPanelShowing("CashWithDraw"));
}

TEST_F(CashOutTest, CoinGoalsMeasureTheBarAndTheTipAgainstOneTarget) {
  SetBalance(RewardType::Gold, 1000000);
  GoldItem coins;
  coins.mType = GoldWithDrawType::Coins;
  auto& gold = ConfigManager::CashWithDrawConfig().goldWithDrawConfigDatas;
  struct Case {
    int target;
    std::string text;
    float fill;
    std::string tip;
  } cases[] = {{25000000, "1,000,000/25000000", 0.04f, "Need 24,000,000 more coins for this in-game goal."},
               {10000000, "1,000,000/10000000", 0.1f, "Need 9,000,000 more coins for this in-game goal."},
               {1000000, "1,000,000/1000000", 1.f, "Coin goal reached in-game. Coins are virtual: nothing is exchanged or paid out."}};
  for (const Case& c : cases) {
    // Writes the target into the config row that the text, the fill and the tip must all follow.
    // With 25000000, a balance of 1000000 fills 0.04 and leaves 24,000,000 to go; with 1000000 the
    // goal counts as reached at equality.
    gold.front()->cashCount = c.target;
    EXPECT_EQ(coins.ProgressText(), c.text);
    EXPECT_FLOAT_EQ(coins.Fill(), c.fill);
    EXPECT_EQ(coins.Tip(), c.tip);
  }
  GoldItem phone;
  phone.mType = GoldWithDrawType::iPhone14Pro;
  SaveManager::UpdateItem<float>(RewardType::iPhone14, 4.5f);
  // 4.5 pieces are shown as 5, and the tip counts from that rounded number: 36 - 5 = 31. The bar
  // keeps the exact value, 4.5 / 36 = 0.125.
  EXPECT_EQ(phone.ProgressText(), "5/36");
  EXPECT_FLOAT_EQ(phone.Fill(), 4.5f / 36);
  EXPECT_EQ(phone.Tip(), "Collect 31 more iPhone puzzle pieces to complete this in-game collection.");
}
