// The four reward pop-ups: what they show, what a claim grants, and that a grant behind an
// ad waits for the ad to complete.
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "rewards/AwardBigWinPanel.h"
#include "rewards/AwardDailyPrizePanel.h"
#include "rewards/AwardTiltePrizePanel.h"
#include "rewards/PrizeDataHelper.h"
#include "basics/text/NumberFormat.h"
#include "rewards/RewardFixture.h"
#include "tables/PrizeDataConfig.h"
#include "widgets/Progress.h"

using namespace BINGO;
using Platform::Application;

class PopupPanelsTest : public RewardSceneTest {
 protected:
  // Shows the panel and runs one frame before looking it up, so the first-frame work of the panel
  // is done when a test reads its texts. The result is null if the name is not registered or the
  // panel is not a P.
  template <class P>
  P* Open(const char* name) {
    PanelManager::ShowPanel(name);
    Application::Step();
    return Shown<P>(name);
  }
  // Lets late buttons grow in and a hide animation end.
  void Settle() { RunFor(2.5); }
};

TEST_F(PopupPanelsTest, BigWinWithTheBoxGuideShowsAndGrantsTwiceTheCash) {
  // InitPanel is static and runs before Open, so the kind, amount and guide flag are in place by
  // the time the panel fills its texts.
  AwardBigWinPanel::InitPanel(RewardType::Cash, 300, true);
  auto* panel = Open<AwardBigWinPanel>("AwardBigWinPanel");
  ASSERT_TRUE(panel);
  // Cash is in cents: 300 shows as $3.00. With the guide flag the claim is doubled, so the button
  // reads $6.00 and the store grows by 600, not 300.
  EXPECT_EQ(panel->mCountText->text, "$3.00");
  EXPECT_EQ(panel->mClaimText->text, "$6.00");
  EXPECT_TRUE(panel->mGuideArrow->activeSelf());
  EXPECT_FLOAT_EQ(panel->mClaimButton->transform().anchoredPosition.y, -633);
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  ASSERT_TRUE(Click(panel->mClaimButton));
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash + 600);
  EXPECT_EQ(ActiveFlyItems(), 5);
  // The result of this click is ignored because the panel is already closing and may or may not
  // take it; what matters is that the balance stays put.
  Click(panel->mClaimButton);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash + 600) << "one grant a showing";
  Settle();
  EXPECT_FALSE(panel->IsPanelShowing());

  AwardBigWinPanel::InitPanel(RewardType::Gold, 1500, false);
  // The return value is dropped because the same panel object is reused, so the pointer from the
  // first opening still reads the new texts.
  Open<AwardBigWinPanel>("AwardBigWinPanel");
  EXPECT_EQ(panel->mCountText->text, "1,500");
  EXPECT_EQ(panel->mClaimText->text, "CLAIM");
  EXPECT_FALSE(panel->mGuideArrow->activeSelf());
  EXPECT_FLOAT_EQ(panel->mClaimButton->transform().anchoredPosition.y, -600);
  const int gold = SaveManager::GetItem<int>(RewardType::Gold);
  ASSERT_TRUE(Click(panel->mClaimButton));
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold + 1500);
}

TEST_F(PopupPanelsTest, BigWinCashProgressTowardsTheNextCashOut) {
  SaveManager::SetIsCashoutDownload(true);
  const int target = SaveManager::GetCurCanCashMinCount();
  ASSERT_GT(target, 0);
  // The division drops any remainder, so the bar is compared with a small tolerance instead of
  // exactly.
  SaveManager::GetItemData().Cash = target / 4;
  AwardBigWinPanel::InitPanel(RewardType::Cash, 100, false);
  auto* panel = Open<AwardBigWinPanel>("AwardBigWinPanel");
  ASSERT_TRUE(panel && panel->mProgress);
  EXPECT_TRUE(panel->mProgress->gameObject()->activeSelf());
  EXPECT_NEAR(panel->mProgress->Value(), 0.25f, 1e-4);
  EXPECT_EQ(panel->mProgressText->text,
            "Go to cash out <color=#FAF267><size=45>$" + std::to_string(target / 100) + "</size></color>");
  EXPECT_FALSE(panel->mCashCardAnimator->GetBool("CashCardShow"));
  Click(panel->mClaimButton);
  Settle();
  // Written straight to the store to override what the claim above has just added, which puts the
  // balance exactly on the target and the bar at 1.
  SaveManager::GetItemData().Cash = target;
  Open<AwardBigWinPanel>("AwardBigWinPanel");
  Application::Step();
  EXPECT_FLOAT_EQ(panel->mProgress->Value(), 1);
  EXPECT_TRUE(panel->mCashCardAnimator->GetBool("CashCardShow"));
  Click(panel->mClaimButton);
  Settle();
  // Cash still meets the target here, so a hidden bar can only come from the cash-out flag.
  SaveManager::SetIsCashoutDownload(false);
  Open<AwardBigWinPanel>("AwardBigWinPanel");
  EXPECT_FALSE(panel->mProgress->gameObject()->activeSelf()) << "no bar before cash-out is downloaded";
}

TEST_F(PopupPanelsTest, TitlePrizeIconCountsAndButtonsByOrigin) {
  AwardTiltePrizePanel::InitPanel(RewardType::iPhone14, 45.5f, PrizeGetPos::Claim);
  auto* panel = Open<AwardTiltePrizePanel>("AwardTiltePrizePanel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->mCountText->text, "+45.5");
  EXPECT_TRUE(panel->mClaimButton->gameObject()->activeSelf());
  EXPECT_FALSE(panel->mTextClaimButton->gameObject()->activeSelf());
  EXPECT_FALSE(panel->mDrawAgainButton->gameObject()->activeSelf());
  const float before = SaveManager::GetItem<float>(RewardType::iPhone14);
  // The stored count grows by the full 45.5 while the icons stop at 30; the flight is a display
  // and does not carry the amount.
  ASSERT_TRUE(Click(panel->mClaimButton));
  EXPECT_FLOAT_EQ(SaveManager::GetItem<float>(RewardType::iPhone14), before + 45.5f);
  EXPECT_EQ(ActiveFlyItems(), 30);
  // Long enough for the 30 icons to land and go idle. Any still flying would be counted with the
  // single icon expected from the next claim.
  RunFor(4);

  AwardTiltePrizePanel::InitPanel(RewardType::AppleWatchSE, 0.3f, PrizeGetPos::Bubble);
  Open<AwardTiltePrizePanel>("AwardTiltePrizePanel");
  EXPECT_TRUE(panel->mDoubleButton->gameObject()->activeSelf());
  EXPECT_FALSE(panel->mTextClaimButton->gameObject()->activeSelf()) << "shows late";
  // The plain claim button grows in after the pop-up opens; it must be checked as hidden first and
  // clicked only after this wait.
  RunFor(1.9);
  EXPECT_TRUE(panel->mTextClaimButton->gameObject()->activeSelf());
  ASSERT_TRUE(Click(panel->mTextClaimButton));
  EXPECT_EQ(ActiveFlyItems(), 1);
}

TEST_F(PopupPanelsTest, AdButtonsGrantOnlyWhenTheAdCompletes) {
  AwardTiltePrizePanel::InitPanel(RewardType::NintendoSwitch, 0.5f, PrizeGetPos::Bubble);
  auto* panel = Open<AwardTiltePrizePanel>("AwardTiltePrizePanel");
  ASSERT_TRUE(panel);
  // The fixture keeps the completion callback instead of running it, so this click only asks for
  // the ad and leaves the store alone.
  ASSERT_TRUE(Click(panel->mDoubleButton));
  ASSERT_EQ(ads, std::vector<std::string>{"[RV]碎片气泡翻倍领取"});
  // A second passes with the callback still pending, which is how a declined ad looks to the
  // panel: no grant, and the pop-up stays open for another choice.
  RunFor(1);
  EXPECT_FLOAT_EQ(SaveManager::GetItem<float>(RewardType::NintendoSwitch), 0) << "a declined ad grants nothing";
  EXPECT_TRUE(panel->IsPanelShowing());
  // Completion grants twice the amount, 0.5 * 2 = 1.0, from an empty store.
  CompleteAd();
  EXPECT_FLOAT_EQ(SaveManager::GetItem<float>(RewardType::NintendoSwitch), 1.0f) << "doubled";
  Settle();

  AwardTiltePrizePanel::InitPanel(RewardType::GUCCIBag, 0.4f, PrizeGetPos::ClaimAD);
  Open<AwardTiltePrizePanel>("AwardTiltePrizePanel");
  EXPECT_TRUE(panel->mClaimADGroup->activeSelf());
  ASSERT_TRUE(Click(panel->mClaimADButton));
  EXPECT_EQ(ads.back(), "[RV]主页随机气泡");
  // The decline button also appears late, so a click straight after opening would not reach it.
  RunFor(2);
  ASSERT_TRUE(Click(panel->mNoThanksButton));
  Settle();
  // The fixture still holds the callback of the ad asked for before the pop-up was declined.
  // Running it after the close must leave the count at 0.
  CompleteAd();
  EXPECT_FLOAT_EQ(SaveManager::GetItem<float>(RewardType::GUCCIBag), 0);
}

TEST_F(PopupPanelsTest, RewardItemClaimsThroughItsAdAndTellsItsListenerOnce) {
  std::vector<bool> heard;
  RewardItemPanel::InitPanel(RewardType::Gold, 2500, "主页随机气泡", false);
  // The listener is registered for this showing only. The second showing below adds none, so an
  // unchanged `heard` after it proves that the first was dropped once called.
  RewardItemPanel::AddLoadCompletedEvent([&heard](bool claimed) { heard.push_back(claimed); });
  auto* panel = Open<RewardItemPanel>("RewardItemPanel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->mCountText->text, "2,500.0");
  EXPECT_TRUE(panel->mVideoBadge->activeSelf());
  EXPECT_FALSE(panel->mNoThanksButton->gameObject()->activeSelf());
  const int gold = SaveManager::GetItem<int>(RewardType::Gold);
  ASSERT_TRUE(Click(panel->mClaimButton));
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold);
  CompleteAd();
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold + 2500);
  Settle();
  EXPECT_EQ(heard, std::vector<bool>{true});

  RewardItemPanel::InitPanel(RewardType::Cash, 3000, "", true);
  Open<RewardItemPanel>("RewardItemPanel");
  EXPECT_EQ(panel->mCountText->text, "$30.00");
  EXPECT_FALSE(panel->mVideoBadge->activeSelf());
  // This is as long as the wait that makes the decline button clickable in the last part of the
  // test, so its absence comes from the hide flag and not from an early look.
  RunFor(2.5);
  EXPECT_FALSE(panel->mNoThanksButton->gameObject()->activeSelf()) << "asked to hide";
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  const size_t adsBefore = ads.size();
  // With the last argument true and an empty placement the claim grants directly; comparing the ad
  // count before and after shows that no ad was requested.
  ASSERT_TRUE(Click(panel->mClaimButton));
  EXPECT_EQ(ads.size(), adsBefore) << "no ad";
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash + 3000);
  Settle();
  EXPECT_EQ(heard, std::vector<bool>{true}) << "a listener is called once";

  RewardItemPanel::InitPanel(RewardType::Gold, 10, "x", false);
  RewardItemPanel::AddLoadCompletedEvent([&heard](bool claimed) { heard.push_back(claimed); });
  Open<RewardItemPanel>("RewardItemPanel");
  RunFor(2.5);
  // Declining still closes the pop-up and reports to the listener, with false in place of true, so
  // callers can wait for either outcome.
  ASSERT_TRUE(Click(panel->mNoThanksButton));
  Settle();
  // The extra parentheses are needed: without them the macro would split its arguments at the
  // comma inside the braces.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(PopupPanelsTest, DailyPrizeOncePerDay) {
  SaveManager::SetIsSignToDay(false);
  // Read before the pop-up opens, because claiming moves the sign-in day on and the helper could
  // then return the next prize.
  const auto pending = PrizeDataHelper::GetDaliyPrizeData();
  ASSERT_FALSE(pending.empty());
  const RewardType kind = pending.front().rewardType;
  // Prize counts are stored in tenths of a piece: an AwardCount of 5 is 0.5 pieces, shown as +0.5.
  const float pieces = pending.front().AwardCount / 10.f;
  auto* panel = Open<AwardDailyPrizePanel>("AwardDailyPrizePanel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->mCountText->text, "+" + NumberFormat::Shortest(pieces));
  EXPECT_TRUE(panel->mClaimButton->gameObject()->activeSelf());
  EXPECT_FALSE(panel->mNotClaimable->activeSelf());
  const std::string detail = ConfigManager::PrizeDataConfig().GetDetailFromType(kind);
  EXPECT_EQ(panel->mInfoText->text, detail);
  const int day = SaveManager::SignDay();
  const float before = SaveManager::GetItem<float>(kind);
  ASSERT_TRUE(Click(panel->mClaimButton));
  EXPECT_FLOAT_EQ(SaveManager::GetItem<float>(kind), before + pieces);
  // The day runs from 1 to 7 and wraps: day 3 moves to 4, and day 7 gives 7 % 7 + 1 = 1.
  EXPECT_EQ(SaveManager::SignDay(), day % 7 + 1);
  EXPECT_TRUE(SaveManager::IsSignToDay());
  Settle();
  Open<AwardDailyPrizePanel>("AwardDailyPrizePanel");
  EXPECT_FALSE(panel->mClaimButton->gameObject()->activeSelf());
  EXPECT_TRUE(panel->mNotClaimable->activeSelf());
  // rfind with start position 0 matches only at the beginning, so this checks the prefix and
  // leaves the rest of the text free.
  EXPECT_EQ(panel->mInfoText->text.rfind("Get for ", 0), 0u);
}
