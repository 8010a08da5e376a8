// The flying box and the glass ball on the real home screen.
#include "ScreensFixture.h"
#include "ads_analytics/MaxManager.h"
#include "bingo/pickups/FlyBox.h"
#include "bingo/pickups/FlyGlassBall.h"
#include "core/EventManager.h"
#include "minigames/BoxPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/ParticleSystem.h"
#include "rewards/AwardBigWinPanel.h"
#include "screens/HomePanel.h"
#include "tables/RandomBoxConfig.h"

using BINGO::FlyBox;
using BINGO::FlyGlassBall;
using BINGO::HomePanel;
using BINGO::PanelManager;
using BINGO::SaveManager;
using Platform::Application;
using Platform::GameObject;
using Platform::Input;

namespace {

// Whether a tap at the centre of `button` reaches it rather than something drawn over it.
bool TapReaches(Platform::Button* button) {
  Platform::Graphic* top = Platform::EventSystem::RaycastTop(Input::ScreenPointOf(button->gameObject()));
  return top && top->gameObject() == button->gameObject();
}

}  // namespace

TEST_F(ScreensTest, TheFlyingBoxCrossesTheHomeScreenUnderItsButtonsAndATapOpensItsRewardBox) {
  FinishTutorial();
  SaveManager::SetFirstGetFlyReward(true);
  SaveManager::SetFirstGetBoxReward(false);
  auto* home = Show<HomePanel>("HomePanel");
  ASSERT_TRUE(home && home->m_FlyBoxButton);
  auto* box = home->m_FlyBoxButton->gameObject()->GetComponent<FlyBox>();
  ASSERT_TRUE(box) << "the home screen's flying-box button is the flying box itself";
  EXPECT_EQ(box->mHomeRect.Get(), home->gameObject()) << "its path is shaped by the home screen's height";
  Application::Step(1);
  ASSERT_TRUE(box->IsFlying()) << "it sets off when the home screen first shows";

  // It flies along its path, and the main buttons stay on top of it all the way.
  Platform::Button* mainButtons[] = {home->m_PlayButton.Get(),   home->m_1CardButton.Get(), home->m_2CardButton.Get(),
                                     home->m_4CardButton.Get(),  home->m_AddCardButton.Get(),
                                     home->m_BoxRewardButton.Get(), home->m_ScratchButton.Get()};
  const Platform::Vector2 start = box->transform().anchoredPosition;
  float travelled = 0;
  for (int sample = 0; sample < 60; ++sample) {
    Application::RunFor(0.25);
    travelled = std::max(travelled, Platform::Vector2::Distance(box->transform().anchoredPosition, start));
    for (Platform::Button* button : mainButtons) ASSERT_TRUE(TapReaches(button)) << button->gameObject()->name();
  }
  EXPECT_GT(travelled, 300) << "it crosses the screen";

  // A tap where a player can reach it opens the flying box's reward 0.5 s later.
  ASSERT_TRUE(Application::RunUntil([&] { return box->mButton->interactable && Input::Click(box->gameObject()); }, 5));
  EXPECT_TRUE(box->m_Box[1]->activeSelf()) << "the open look";
  Application::RunFor(0.4);
  EXPECT_FALSE(PanelManager::IsPanelShowing("BoxPanel"));
  ASSERT_TRUE(Application::RunUntil([] { return PanelManager::IsPanelShowing("BoxPanel"); }, 0.2));
  EXPECT_EQ(BINGO::BoxPanel::ads, "飞行宝箱领取");
  // The day's first flying box draws from the daily-first row, whatever the timed box's flag says.
  const auto first = BINGO::ConfigManager::RandomBoxConfig().GetDailyFirstRandomReward(BINGO::SaveManager::Holdings());
  EXPECT_EQ(BINGO::BoxPanel::rewardType, first.rewardType);
  EXPECT_GE(BINGO::BoxPanel::rewardCount, first.rewardClamp.x);
  EXPECT_LE(BINGO::BoxPanel::rewardCount, std::max(first.rewardClamp.x, first.rewardClamp.y - 1));
}

TEST_F(ScreensTest, TheGlassBallIsOnTheHomeScreenOnlyOnceThePrizeFeatureIsDownloaded) {
  FinishTutorial();
  auto* home = Show<HomePanel>("HomePanel");
  ASSERT_TRUE(home && home->m_GlassBallButton);
  GameObject* ballObject = home->m_GlassBallButton->gameObject();
  auto* ball = ballObject->GetComponent<FlyGlassBall>();
  ASSERT_TRUE(ball) << "the home screen's glass-ball button is the glass ball itself";
  EXPECT_FALSE(ballObject->activeInHierarchy());
  Application::RunFor(31);
  EXPECT_FALSE(ball->IsFlying());

  // The download's announcement brings it in; 30 s later it flies, and a tap bursts it.
  SaveManager::SetIsPrizeDownload(true);
  BINGO::EventManager::DispatchEvent("IsPrizeDownloadEventListener");
  EXPECT_TRUE(ballObject->activeInHierarchy());
  Application::RunFor(29.5);
  EXPECT_FALSE(ball->IsFlying());
  ASSERT_TRUE(Application::RunUntil([&] { return ball->IsFlying(); }, 1));
  ASSERT_TRUE(Application::RunUntil([&] { return ball->mButton->interactable && Input::Click(ballObject); }, 18));
  EXPECT_TRUE(ball->mBubbleBreakFX->isPlaying());

  // The next start shows it with the screen.
  Restart();
  FinishTutorial();
  home = Show<HomePanel>("HomePanel");
  ASSERT_TRUE(home && home->m_GlassBallButton);
  EXPECT_TRUE(home->m_GlassBallButton->gameObject()->activeInHierarchy());
}

// The day's first reward of the timed box and of the flying box is paid once: a declined box
// keeps it for the next, a claimed one takes it.
TEST_F(ScreensTest, TheDaysFirstHomeBoxRewardIsTakenByAClaimNotByADecline) {
  FinishTutorial();
  SaveManager::SetFirstGetBoxReward(true);
  SaveManager::SetFirstGetFlyReward(true);
  std::function<void()> finish;
  BINGO::MaxManager::SetTestVideo([&](const std::string&, std::function<void()> completed) { finish = std::move(completed); });
  auto* home = Show<HomePanel>("HomePanel");
  ASSERT_TRUE(home && home->m_BoxRewardButton);
  Application::RunFor(1);
  const auto openTimedBox = [&] {
    EXPECT_TRUE(Input::Click(home->m_BoxRewardButton->gameObject()));
    EXPECT_TRUE(Application::RunUntil([] { return PanelManager::IsPanelShowing("BoxPanel"); }, 1));
    Application::RunFor(2.5);  // the no-thanks button shows late
    return dynamic_cast<BINGO::BoxPanel*>(PanelManager::GetPanel("BoxPanel"));
  };

  BINGO::BoxPanel* box = openTimedBox();
  ASSERT_TRUE(box);
  ASSERT_TRUE(Input::Click(box->mNoThanksButton->gameObject()));
  Application::RunFor(1);
  EXPECT_TRUE(SaveManager::IsFirstGetBoxReward()) << "declined: the first reward waits";
  Application::RunFor(HomePanel::kBoxCoolDown + 4);  // the box's cool-down

  box = openTimedBox();
  ASSERT_TRUE(box);
  ASSERT_TRUE(Input::Click(box->mClaimButton->gameObject()));
  ASSERT_TRUE(finish);
  finish();
  Application::RunFor(1);
  EXPECT_FALSE(SaveManager::IsFirstGetBoxReward()) << "claimed: later timed boxes draw from the whole table";
  EXPECT_TRUE(SaveManager::IsFirstGetFlyReward()) << "the flying box keeps its own";
  if (auto* win = dynamic_cast<BINGO::AwardBigWinPanel*>(PanelManager::GetPanel("AwardBigWinPanel")))
    Input::Click(win->mClaimButton->gameObject());
  BINGO::MaxManager::SetTestVideo(nullptr);
}
