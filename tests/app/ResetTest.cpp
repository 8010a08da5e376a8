// Application::Reset() against the game's static holders: what a round, the pop-ups, the links
// and the buses leave behind is gone, as in a new process, while the registries stay.
#include <gtest/gtest.h>

#include <string>

#include "app/AppRegistration.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "bingo/pickups/PickupLinks.h"
#include "core/EventManager.h"
#include "core/save/SaveLinks.h"
#include "core/save/SaveManager.h"
#include "delivery/DeliveryLinks.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "minigames/BingoSlotsPanel.h"
#include "minigames/BoxPanel.h"
#include "minigames/HalfWheelPanel.h"
#include "platform/engine/Application.h"
#include "platform/templates/ComponentRegistry.h"
#include "rewards/AwardBigWinPanel.h"
#include "rewards/AwardTiltePrizePanel.h"
#include "rewards/RewardItemPanel.h"
#include "screens/panels/PanelManager.h"
#include "support/GameHarness.h"

using namespace BINGO;

namespace {

// Works in four stages: connect the program, change its statics, reset, then connect again. Every
// value set in the second stage differs from the first value expected after the reset, since an
// unchanged one would prove nothing.
TEST(ApplicationReset, ReturnsTheGameStaticsToTheirFirstValuesAndKeepsTheRegistries) {
  TestSupport::StartEngine();
  App::RegisterAll();
  // Checked before the reset, so that the empty links found after it show they were cleared and
  // not simply never connected.
  ASSERT_TRUE(RoundLinks::InitBoxPanel) << "the program's links are connected";
  ASSERT_TRUE(PanelManager::backBlocked);

  // What a played session leaves behind.
  GameHelper::SetBingoBoardCount(4);
  // The first value is true, so false is the one that shows a change.
  GameHelper::UpdateCheckBoxCashReward(false);
  BoxPanel::InitPanel(RewardType::Gold, 30, "box");
  HalfWheelPanel::rewardCount = 5;
  BingoSlotsPanel::bingoCount = 3;
  AwardBigWinPanel::isShowBoxGuide = true;
  AwardTiltePrizePanel::OnDrawAgain = [] {};
  RewardItemPanel::ad = "ad";
  int panelEvents = 0;
  // The handler counts into a local variable, which lets the test see whether the subscription
  // outlives the reset.
  PanelManager::SubscribePanelEvent(PanelSystemEventHandler([&](Panel*, const PanelEventArgs&) { ++panelEvents; }));
  DeliveryLinks::ShowGameTip = [](const std::string&) {};
  SaveLinks::SetCurBubble = [] {};
  PickupLinks::OnFlyBoxButton = [] {};
  SaveManager::AddItemChangedEvent([](RewardType) {});
  EventManager::AddEventListener("ShowGameTip", EventManager::Action0([] {}));
  // The mode and the frame rate start as AWS and 60, so both are moved away from that here.
  Rez2::Rez2LoadAB2Config::Mode = Rez2::Rez2WebMode::Offline2B;
  Platform::Application::targetFrameRate = 120;

  // The engine is still running at this point. The reset itself has to clear the statics, not the
  // StopEngine call at the end.
  Platform::Application::Reset();

  EXPECT_EQ(GameHelper::BingoBoardCount(), 0);
  EXPECT_TRUE(GameHelper::CheckBoxCashReward());
  EXPECT_EQ(BoxPanel::rewardType, RewardType::Null);
  EXPECT_TRUE(BoxPanel::ads.empty());
  EXPECT_EQ(HalfWheelPanel::rewardCount, 0);
  EXPECT_EQ(BingoSlotsPanel::bingoCount, 0);
  EXPECT_FALSE(AwardBigWinPanel::isShowBoxGuide);
  EXPECT_FALSE(AwardTiltePrizePanel::OnDrawAgain);
  EXPECT_TRUE(RewardItemPanel::ad.empty());
  // Raised only to find out who still listens: a handler that survived would bring the count to 1.
  // It ignores its arguments, so a null panel will do.
  PanelManager::RaiseEvent(nullptr, PanelEventArgs{});
  EXPECT_EQ(panelEvents, 0);
  EXPECT_FALSE(PanelManager::backBlocked);
  EXPECT_FALSE(RoundLinks::InitBoxPanel);
  EXPECT_FALSE(DeliveryLinks::ShowGameTip);
  EXPECT_FALSE(SaveLinks::SetCurBubble);
  EXPECT_FALSE(PickupLinks::OnFlyBoxButton);
  EXPECT_TRUE(SaveManager::onItemChanged.empty());
  EXPECT_EQ(EventManager::ListenerCount("ShowGameTip"), 0);
  EXPECT_EQ(Rez2::Rez2LoadAB2Config::Mode, Rez2::Rez2WebMode::AWS);
  EXPECT_EQ(Platform::Application::targetFrameRate, 60);
  // Types stay registered; connecting again is what a new start does.
  EXPECT_TRUE(Platform::ComponentRegistry::Contains("HomePanel"));
  // The reset keeps the component types but empties the links, so a new start has to connect them
  // again.
  App::RegisterAll();
  EXPECT_TRUE(RoundLinks::InitBoxPanel);
  // This is the second RegisterAll in the test and the list still holds one handler. A duplicate
  // would react twice to each change of the music setting.
  EXPECT_EQ(SaveManager::onMusicSettingChanged.size(), 1u);
  App::RegisterAll();
  EXPECT_EQ(SaveManager::onMusicSettingChanged.size(), 1u) << "connecting twice adds nothing";
  // A plain test without a fixture, so it starts and stops the engine itself.
  TestSupport::StopEngine();
}

}  // namespace
