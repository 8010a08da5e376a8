// The menu bar's gold milestones and the settings screen across a restart.
#include <functional>

#include "ScreensFixture.h"
#include "audio/AudioManager.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "screens/MenuPanel.h"
#include "screens/PraisePanel.h"
#include "screens/SettingPanel.h"

using BINGO::MenuPanel;
using BINGO::RewardType;
using BINGO::SaveManager;

TEST_F(ScreensTest, TheFirstGoldMilestoneIsRecordedOnceAndTheTextCountsToTheBalance) {
  // UpdateItem adds to the balance, so the present amount is subtracted to land on exactly 99,000
  // whatever a new player starts with.
  SaveManager::UpdateItem<int>(RewardType::Gold, 99000 - SaveManager::GetItem<int>(RewardType::Gold));
  MenuPanel* menu = Show<MenuPanel>("MenuPanel");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->m_GoldText->text, "99,000");
  SaveManager::UpdateItem<int>(RewardType::Gold, 1500);
  // The step from 99,000 to 100,500 passes the first mark only. The flag is set with the balance
  // itself, while the text takes up to 1.1 seconds to count there.
  EXPECT_TRUE(SaveManager::IsGetGold(10));
  EXPECT_FALSE(SaveManager::IsGetGold(20));
  Platform::Application::RunFor(1.1);
  EXPECT_EQ(menu->m_GoldText->text, "100,500");

  // Down below the mark and up again: the flag holds, nothing more is recorded.
  SaveManager::UpdateItem<int>(RewardType::Gold, -60000);
  // The balance goes from 100,500 to 40,500 and back, so the mark is passed a second time.
  SaveManager::UpdateItem<int>(RewardType::Gold, 60000);
  EXPECT_TRUE(SaveManager::IsGetGold(10));
  Restart();
  EXPECT_TRUE(SaveManager::IsGetGold(10)) << "kept across a restart";
}

TEST_F(ScreensTest, DuringTheTutorialTheGoldAndCashButtonsDoNothing) {
  MenuPanel* menu = Show<MenuPanel>("MenuPanel");
  ASSERT_TRUE(menu);
  // The tap must succeed, so the button does receive it and still opens nothing. That sets this
  // apart from a button that is covered or disabled.
  ASSERT_TRUE(Platform::Input::Click(menu->m_GoldButton->gameObject()));
  EXPECT_FALSE(BINGO::PanelManager::IsPanelShowing("FreeRewardPanel"));
  FinishTutorial();
  ASSERT_TRUE(Platform::Input::Click(menu->m_CashButton->gameObject()));
  EXPECT_TRUE(BINGO::PanelManager::IsPanelShowing("FreeRewardPanel"));
}

TEST_F(ScreensTest, AReachedTipIsQueuedOnceAndMarkedWhenItsPopUpShows) {
  MenuPanel* menu = Show<MenuPanel>("MenuPanel");
  ASSERT_TRUE(menu);
  BINGO::PanelManager::ShowPanel("SettingPanel");  // a pop-up showing: the tip waits in the queue
  // A copy taken before the balance changes, used for its type and amount. The flag is read afresh
  // from SaveManager further down, as this copy would not show a change.
  const BINGO::WaitCashData first = SaveManager::WaitCashDatas().front();
  // The first update brings the balance exactly to the tip's amount and the second puts it one
  // above. The tip is reached both times but may be queued only once, which the comparison with a
  // one-entry list proves.
  SaveManager::UpdateItem<int>(first.cashType, first.cashCount - SaveManager::GetItem<int>(first.cashType));
  SaveManager::UpdateItem<int>(first.cashType, 1);
  EXPECT_EQ(BINGO::PanelManager::needShowPanels(), std::vector<std::string>{"WaitCashOutPanel"});
  EXPECT_FALSE(SaveManager::WaitCashDatas().front().isShowTip) << "queued, not yet shown";
  // Closing the pop-up is what lets the queue move on. Only when the tip's own panel shows is it
  // marked, so a tip still waiting in the queue is not taken for one the player has seen.
  BINGO::PanelManager::HidePanel("SettingPanel");
  ASSERT_TRUE(Platform::Application::RunUntil([] { return BINGO::PanelManager::IsPanelShowing("WaitCashOutPanel"); }, 3));
  EXPECT_TRUE(SaveManager::WaitCashDatas().front().isShowTip);
}

TEST_F(ScreensTest, SettingsActAtOnceAndSurviveARestart) {
  // The mute check below asks the AudioManager, so one is created first and given a frame to
  // start.
  Platform::Instantiate("AudioManager");
  Platform::Application::Step(1);
  auto* settings = Show<BINGO::SettingPanel>("SettingPanel");
  ASSERT_TRUE(settings);
  Platform::Application::RunFor(0.5);  // the show animation frees the close button
  ASSERT_TRUE(Platform::Input::Click(settings->m_MusicButton->gameObject()));
  EXPECT_FALSE(SaveManager::IsMusicOn());
  EXPECT_TRUE(BINGO::AudioManager::isMuteMusic());
  // The default of 1 means that a 0 can only come from a stored value, so this proves the tap was
  // written out and not just kept in memory.
  EXPECT_EQ(Platform::PlayerPrefs::GetInt("IsMusicOn_A", 1), 0);
  EXPECT_TRUE(settings->m_MusicButton->gameObject()->Find("OffImage")->activeSelf());
  // The field is tapped before the text is set, as a player would do, and the name is expected in
  // the save once the screen has been closed.
  ASSERT_TRUE(Platform::Input::Click(settings->m_UserNameInputField->gameObject()));
  settings->m_UserNameInputField->SetText("Ann");
  ASSERT_TRUE(Platform::Input::Click(settings->m_CloseButton->gameObject()));
  EXPECT_EQ(SaveManager::UserName(), "Ann");

  Restart();
  EXPECT_FALSE(SaveManager::IsMusicOn());
  EXPECT_TRUE(SaveManager::IsSoundOn());
  EXPECT_EQ(SaveManager::UserName(), "Ann");
  // The screen is fetched again because the earlier pointer belongs to the run before the restart.
  // Sound was never touched, so it must still be on and show its own image.
  settings = Show<BINGO::SettingPanel>("SettingPanel");
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->m_MusicButton->gameObject()->Find("OffImage")->activeSelf());
  EXPECT_TRUE(settings->m_SoundButton->gameObject()->Find("OnImage")->activeSelf());
  EXPECT_EQ(settings->m_UserNameInputField->text(), "Ann");
}

TEST_F(ScreensTest, FourStarsOpenTheStorePageThreeDoNot) {
  for (int stars : {3, 4}) {
    // The log is emptied on each pass, so the address can only come from the stars just tapped.
    logs.clear();
    auto* praise = Show<BINGO::PraisePanel>("PraisePanel");
    ASSERT_TRUE(praise);
    Platform::Application::RunFor(0.5);
    // Buttons are indexed from zero, so three stars is index 2 and four stars is index 3. The
    // pop-up has to close after either rating.
    ASSERT_TRUE(Platform::Input::Click(praise->mStarButton[stars - 1]->gameObject()));
    EXPECT_EQ(Logged("OpenURL: https://play.google.com/store/apps/details?id=com.bingo.luckycash"), stars == 4) << stars;
    Platform::Application::RunFor(0.5);
    EXPECT_FALSE(BINGO::PanelManager::IsPanelShowing("PraisePanel"));
  }
}

TEST_F(ScreensTest, HelpFromTheSettingsOpensAboveThem) {
  auto* settings = Show<BINGO::SettingPanel>("SettingPanel");
  ASSERT_TRUE(settings);
  Platform::Application::RunFor(0.5);
  ASSERT_TRUE(Platform::Input::Click(settings->m_HelpButton->gameObject()));
  Platform::Application::RunFor(0.5);
  auto* help = BINGO::PanelManager::GetPanel("GameRulePanel");
  ASSERT_TRUE(help && BINGO::PanelManager::IsPanelShowing(help));
  // Drawn by sorting layer, then order: How to Play must come after the settings.
  const auto drawKey = [](BINGO::Panel* p) {
    // A panel without a canvas of its own counts as layer 0, order 0. Pairs compare by the first
    // value and look at the second only on a tie, so a higher layer wins whatever the orders are.
    const auto* c = p->gameObject()->GetComponent<Platform::Canvas>();
    return std::pair(c ? c->sortingLayerIndex() : 0, c ? c->sortingOrder : 0);
  };
  EXPECT_GT(drawKey(help), drawKey(settings));
}

TEST_F(ScreensTest, TheRatingPopUpClosesUnratedByNotNowTheDimAndBack) {
  // Shows the pop-up anew for each way of closing it, with the log emptied first. Any OpenURL line
  // afterwards would mean that the closing was taken for a rating.
  const auto closesBy = [&](const char* way, const std::function<void(BINGO::PraisePanel&)>& close) {
    logs.clear();
    auto* praise = Show<BINGO::PraisePanel>("PraisePanel");
    ASSERT_TRUE(praise);
    Platform::Application::RunFor(0.5);
    close(*praise);
    Platform::Application::RunFor(0.5);
    EXPECT_FALSE(BINGO::PanelManager::IsPanelShowing("PraisePanel")) << way;
    EXPECT_FALSE(Logged("OpenURL")) << way;
  };
  closesBy("not now", [](BINGO::PraisePanel& p) { ASSERT_TRUE(Platform::Input::Click(p.mNotNowButton->gameObject())); });
  closesBy("the dim", [](BINGO::PraisePanel& p) {
    ASSERT_TRUE(p.mDimButton);
    // Tapped by position and not through the dim's object, so the tap lands on whatever really
    // lies at that point.
    ASSERT_TRUE(Platform::Input::ClickAt({0, 850}));  // above the plate
  });
  closesBy("back", [](BINGO::PraisePanel&) { BINGO::PanelManager::HandleBack(); });
}

// The loading screen's end: a new player accepts the disclaimer and gets the one-card
// tutorial round; the next start goes straight home.
TEST_F(ScreensTest, AFreshStartReachesTheTutorialRoundAndTheNextStartGoesHome) {
  // Dated a day back here and again after the restart. The second start then has the same date
  // condition as the first, and the disclaimer stays away because it was accepted.
  BINGO::ConfigManager::DisclaimerConfig().startTime = Platform::Clock::Now().AddDays(-1).ToString();
  auto* loading = Show<BINGO::LoadingPanel>("LoadingPanel");
  ASSERT_TRUE(loading);
  // No loading runs in this test: setting the bar to full is what brings the screen to its end.
  loading->SetValue(1);
  ASSERT_TRUE(Platform::Application::RunUntil([] { return BINGO::PanelManager::IsPanelShowing("DisclaimerPanel"); }, 3));
  // The loading screen stays up behind the disclaimer and goes only when the player has accepted
  // and the round is there.
  EXPECT_TRUE(BINGO::PanelManager::IsPanelShowing("LoadingPanel"));
  auto* disclaimer = BINGO::PanelManager::GetPanel("DisclaimerPanel");
  Platform::Application::RunFor(0.5);
  ASSERT_TRUE(Platform::Input::Click(disclaimer->gameObject()->Find("Plate/Accept")));
  ASSERT_TRUE(Platform::Application::RunUntil([] { return BINGO::PanelManager::IsPanelShowing("GamePanel"); }, 2));
  EXPECT_EQ(BINGO::GameHelper::BingoBoardCount(), 1);
  EXPECT_TRUE(BINGO::PanelManager::IsPanelShowing("MenuPanel"));
  EXPECT_FALSE(BINGO::PanelManager::IsPanelShowing("LoadingPanel"));
  EXPECT_FALSE(BINGO::PanelManager::IsPanelShowing("HomePanel"));
  EXPECT_TRUE(SaveManager::isAcceptTermOfUs());

  FinishTutorial();
  Restart();
  BINGO::ConfigManager::DisclaimerConfig().startTime = Platform::Clock::Now().AddDays(-1).ToString();
  loading = Show<BINGO::LoadingPanel>("LoadingPanel");
  loading->SetValue(1);
  ASSERT_TRUE(Platform::Application::RunUntil([] { return BINGO::PanelManager::IsPanelShowing("HomePanel"); }, 3));
  // Asks for the panel itself and not whether it shows: on the second start the disclaimer must
  // not even have been made.
  EXPECT_FALSE(BINGO::PanelManager::GetPanel("DisclaimerPanel"));
  EXPECT_FALSE(BINGO::PanelManager::IsPanelShowing("GamePanel"));
}

