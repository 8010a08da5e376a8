// The box pop-up, the self-playing slot machine and the half wheel, on the shipped
// templates, driven by clicks.
#include <gtest/gtest.h>

#include <numeric>

#include "bingo/GameHelper.h"
#include "core/save/SaveManager.h"
#include "minigames/BingoSlot.h"
#include "minigames/BingoSlotsPanel.h"
#include "minigames/BoxPanel.h"
#include "minigames/GameHalfWheelItem.h"
#include "minigames/HalfWheelRules.h"
#include "minigames/HalfWheel.h"
#include "minigames/HalfWheelPanel.h"
#include "minigames/MinigamesRegistration.h"
#include "rewards/AwardBigWinPanel.h"
#include "rewards/RewardFixture.h"
#include "core/Extension.h"
#include "tables/BingoSlotsConfig.h"
#include "widgets/RollNum.h"

using namespace BINGO;
using Platform::Application;

class MinigamesTest : public RewardSceneTest {
 protected:
  void SetUp() override {
    RewardSceneTest::SetUp();
    RegisterMinigamesComponents();
  }
  void Open(const char* name) {
    PanelManager::ShowPanel(name);
    Application::Step();
  }
  std::string Texts(const BingoSlotsPanel& slots) {
    std::string out;
    for (auto& t : slots.mAmountTexts) out += (out.empty() ? "" : " ") + t->text;
    return out;
  }
  // One whole slot play: from the show to the hand-over.
  BingoSlotsPanel* PlaySlots() {
    Open("BingoSlotsPanel");
    auto* slots = Shown<BingoSlotsPanel>("BingoSlotsPanel");
    if (slots) RunFor(0.5 + 2 + 0.5 + 0.5 + 1 + 0.1);
    return slots;
  }
};

TEST_F(MinigamesTest, BoxClaimsThroughTheCallersAdThenTheBigWinGrants) {
  std::vector<bool> heard;
  BoxPanel::InitPanel(RewardType::Gold, 1200, "分数宝箱奖励领取");
  BoxPanel::AddLoadCompletedEvent([&heard](bool claimed) { heard.push_back(claimed); });
  Open("BoxPanel");
  auto* box = Shown<BoxPanel>("BoxPanel");
  ASSERT_TRUE(box);
  RunFor(1.5);  // the box lands and opens: its animation starts the light
  EXPECT_TRUE(box->mLightFX->isPlaying());
  ASSERT_TRUE(Click(box->mClaimButton));
  ASSERT_EQ(ads, std::vector<std::string>{"[RV]分数宝箱奖励领取"});
  RunFor(1);
  EXPECT_TRUE(box->IsPanelShowing()) << "no grant, no change, without a completed ad";
  EXPECT_TRUE(heard.empty());
  const int gold = SaveManager::GetItem<int>(RewardType::Gold);
  CompleteAd();
  auto* win = Shown<AwardBigWinPanel>("AwardBigWinPanel");
  ASSERT_TRUE(win && win->IsPanelShowing());
  EXPECT_EQ(AwardBigWinPanel::rewardType, RewardType::Gold);
  EXPECT_FLOAT_EQ(AwardBigWinPanel::rewardCount, 1200);
  EXPECT_FALSE(AwardBigWinPanel::isShowBoxGuide);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold) << "the big-win panel grants";
  RunFor(1);
  EXPECT_FALSE(box->IsPanelShowing());
  EXPECT_EQ(heard, std::vector<bool>{true});
  Application::Step();
  ASSERT_TRUE(Click(win->mClaimButton));
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold + 1200);
}

TEST_F(MinigamesTest, BoxNoThanksGrantsNothingAndTellsTheListenerOnce) {
  std::vector<bool> heard;
  BoxPanel::InitPanel(RewardType::Cash, 300, "游戏BINGO卡上宝箱领取");
  BoxPanel::AddLoadCompletedEvent([&heard](bool claimed) { heard.push_back(claimed); });
  Open("BoxPanel");
  auto* box = Shown<BoxPanel>("BoxPanel");
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->mNoThanksButton->gameObject()->activeSelf()) << "shows late";
  RunFor(2.5);
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  ASSERT_TRUE(Click(box->mNoThanksButton));
  RunFor(1);
  EXPECT_FALSE(box->IsPanelShowing());
  EXPECT_FALSE(PanelManager::IsPanelShowing("AwardBigWinPanel"));
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash);
  EXPECT_EQ(heard, std::vector<bool>{false});
  Open("BoxPanel");
  RunFor(2.5);
  Click(box->mNoThanksButton);
  RunFor(1);
  EXPECT_EQ(heard, std::vector<bool>{false}) << "one-shot";
}

TEST_F(MinigamesTest, FirstSlotPlayIsTheScriptedThirtyDollars) {
  auto* slots = PlaySlots();
  ASSERT_TRUE(slots);
  EXPECT_EQ(SaveManager::BingoSlotTimes(), 1);
  EXPECT_EQ(Texts(*slots), "$10.00 $10.00 $10.00");
  for (auto& reel : slots->mSlots) {
    EXPECT_TRUE(reel->IsStopped());
    EXPECT_EQ(reel->rewardType, RewardType::Cash);
  }
  EXPECT_FALSE(PanelManager::IsPanelShowing("RewardItemPanel"));
  RunFor(2);
  auto* item = Shown<RewardItemPanel>("RewardItemPanel");
  ASSERT_TRUE(item && item->IsPanelShowing());
  EXPECT_FALSE(PanelManager::IsPanelShowing("HalfWheelPanel"));
  EXPECT_TRUE(SaveManager::IsGuideShown(GuideStep::Step_RewardBingoSlotCash_30));
  RunFor(2.5);
  EXPECT_FALSE(item->mNoThanksButton->gameObject()->activeSelf());
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  ASSERT_TRUE(Click(item->mClaimButton));
  EXPECT_TRUE(ads.empty());
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash + 3000);
}

TEST_F(MinigamesTest, SlotRowsByPlayCountAndTheSplitAddsUp) {
  SaveManager::SetGuideShown(GuideStep::Step_RewardBingoSlotCash_30, true);
  const auto& table = ConfigManager::BingoSlotsConfig();
  auto range = [&table](const char* name) { return table.bingoSlotsConfigDatas[table.GetDataByName(name)].countClamp; };
  for (int play = 1; play <= 12; ++play) {
    SCOPED_TRACE(play);
    auto* slots = PlaySlots();
    ASSERT_TRUE(slots);
    if (play <= 10) {
      const auto clamp = range(play == 2 ? "Cash2" : "Cash");
      EXPECT_EQ(slots->rewardType, RewardType::Cash);
      EXPECT_GE(slots->rewardCount, clamp.x);
      EXPECT_LT(slots->rewardCount, clamp.y);
    } else {
      bool fits = false;
      for (const auto& row : table.bingoSlotsConfigDatas)
        fits = fits || (row.rewardType == slots->rewardType && slots->rewardCount >= row.countClamp.x &&
                        slots->rewardCount < row.countClamp.y);
      EXPECT_TRUE(fits) << "a weighted row of the table";
    }
    EXPECT_EQ(std::accumulate(slots->amounts.begin(), slots->amounts.end(), 0), slots->rewardCount);
    for (int a : slots->amounts) EXPECT_GE(a, 0);
    EXPECT_EQ(slots->mAmountTexts[0]->text, slots->rewardType == RewardType::Gold
                                                ? std::to_string(slots->amounts[0])
                                                : Extension::GetCashText(slots->amounts[0]));
    RunFor(2.1);
    ASSERT_TRUE(PanelManager::IsPanelShowing("HalfWheelPanel"));
    EXPECT_EQ(HalfWheelPanel::rewardType, slots->rewardType);
    EXPECT_EQ(HalfWheelPanel::rewardCount, slots->rewardCount);
    EXPECT_EQ(HalfWheelPanel::getPos, HalfWheelGetPos::BingoSlots);
    PanelManager::HidePanel("HalfWheelPanel");
    RunFor(0.5);
  }
  EXPECT_EQ(SaveManager::BingoSlotTimes(), 12);
}

TEST_F(MinigamesTest, HalfWheelStopsOnTheTappedSegmentAndPaysItsMultiplier) {
  HalfWheelPanel::InitPanel(RewardType::Cash, 500, HalfWheelGetPos::BingoSlots);
  Open("HalfWheelPanel");
  auto* wheel = Shown<HalfWheelPanel>("HalfWheelPanel");
  ASSERT_TRUE(wheel && wheel->mHalfWheel);
  ASSERT_EQ(wheel->mHalfWheel->Items().size(), 8u);
  Application::Step();
  auto* first = wheel->mHalfWheel->Items()[0]->gameObject()->GetComponent<GameHalfWheelItem>();
  EXPECT_EQ(first->mMulti->text, "x1.5");
  EXPECT_EQ(wheel->mCounter->GetRollText(), "$5.00");
  ASSERT_TRUE(Application::RunUntil([&] { return wheel->mHalfWheel->Rotation() <= -100; }, 5));
  ASSERT_TRUE(Click(wheel->mClaimMoreButton));
  const float at = wheel->mHalfWheel->Rotation();
  Application::Step(2);
  EXPECT_FALSE(wheel->mHalfWheel->IsSpinning());
  EXPECT_EQ(wheel->StoppedIndex(), HalfWheelRules::StopIndex(at, 8));
  EXPECT_FLOAT_EQ(wheel->mHalfWheel->Rotation(), at) << "the pointer stays where it was stopped";
  RunFor(0.6);
  ASSERT_EQ(ads, std::vector<std::string>{"[RV]领取老虎机奖励"});
  const int cash = SaveManager::GetItem<int>(RewardType::Cash);
  CompleteAd();
  RunFor(0.7);
  const float m = HalfWheelRules::MultiplierAt(RewardType::Cash, wheel->StoppedIndex());
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), cash + static_cast<int>(m * 500));
  EXPECT_TRUE(wheel->IsPaid());
  RunFor(2);
  EXPECT_FALSE(wheel->IsPanelShowing());
}

TEST_F(MinigamesTest, HalfWheelDeclinedAdPaysNothingAndDeclinedBallsEndTheRound) {
  GameHelper::SetGameOver(false);
  HalfWheelPanel::InitPanel(RewardType::BingoBall, 1, HalfWheelGetPos::AddBall);
  Open("HalfWheelPanel");
  auto* wheel = Shown<HalfWheelPanel>("HalfWheelPanel");
  ASSERT_TRUE(wheel);
  Application::Step();
  EXPECT_EQ(wheel->mHalfWheel->Items()[0]->gameObject()->GetComponent<GameHalfWheelItem>()->mMulti->text, "x5");
  EXPECT_EQ(wheel->mCounter->GetRollText(), "+1");
  RunFor(0.3);
  ASSERT_TRUE(Click(wheel->mClaimMoreButton));
  RunFor(0.7);
  ASSERT_EQ(ads, std::vector<std::string>{"[RV]加球"});
  RunFor(2);
  EXPECT_FALSE(wheel->IsPaid());
  EXPECT_TRUE(wheel->IsPanelShowing()) << "only no thanks or close remain";
  EXPECT_FALSE(GameHelper::IsGameOver());
  ASSERT_TRUE(Click(wheel->mNoThanksButton));
  EXPECT_TRUE(GameHelper::IsGameOver()) << "declined extra balls end the round";
  EXPECT_TRUE(GameHelper::IsIVPlay());
  CompleteAd();
  RunFor(1);
  EXPECT_FALSE(wheel->IsPaid()) << "an ad completing after the close pays nothing";
}

TEST_F(MinigamesTest, SlotModeNoThanksShowsTheInterstitialAfterTheThirdRound) {
  GameHelper::SetGameOver(false);
  SaveManager::UpdateBingoGameTimes(4);
  HalfWheelPanel::InitPanel(RewardType::Gold, 200, HalfWheelGetPos::BingoSlots);
  Open("HalfWheelPanel");
  auto* wheel = Shown<HalfWheelPanel>("HalfWheelPanel");
  ASSERT_TRUE(wheel);
  RunFor(2.5);
  ASSERT_TRUE(Click(wheel->mCloseButton));
  ASSERT_EQ(ads, std::vector<std::string>{"[IV]老虎机‘NO，thanks'播插屏"});
  EXPECT_TRUE(wheel->IsPanelShowing()) << "closes after the interstitial";
  CompleteAd();
  RunFor(1);
  EXPECT_FALSE(wheel->IsPanelShowing());
  EXPECT_FALSE(GameHelper::IsGameOver()) << "declining a slot reward does not end the round";
  Open("HalfWheelPanel");
  RunFor(2.5);
  ASSERT_TRUE(Click(wheel->mCloseButton));
  EXPECT_EQ(ads.size(), 1u) << "once per round";
}

TEST(HalfWheelWidget, StopsAtMinusOneHundredOnSegmentFive) {
  HalfWheelRules::Sweep sweep;
  for (int i = 0; i < 120; ++i) sweep.Step(1.f / 120, 100);
  EXPECT_NEAR(sweep.rotation, -100, 1e-3);
  EXPECT_EQ(HalfWheelRules::StopIndex(sweep.rotation, 8), 5);
  EXPECT_EQ(HalfWheelRules::MultiplierAt(RewardType::Cash, 5), 2.f);
  EXPECT_EQ(HalfWheelRules::MultiplierAt(RewardType::BingoBall, 5), 2.f);
}
