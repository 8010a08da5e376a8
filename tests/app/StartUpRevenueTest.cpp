// The program's own start-up, in process: the launch scene, the boot module, the start scene
// and the loading sequence over the packaged content the build makes. A rewarded ad watched
// through the game's ad manager reaches the revenue report of the analytics manager that the
// start-up created.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads_analytics/FirebaseTackingManager.h"
#include "ads_analytics/MaxManager.h"
#include "app/Boot.h"
#include "delivery/DownloadManager.h"
#include "delivery/GameLaunch.h"
#include "launcher/ads/Rez2MaxManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalAppAnalytics.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "support/TempFolder.h"

using BINGO::FirebaseTackingManager;
using BINGO::MaxManager;
using Platform::Application;
using Platform::SimulatedAdNetwork;

namespace {

const std::string kRevenueKey = "QX517_Ad_Impression_Revenue";

class StartUpRevenueTest : public ::testing::Test {
 public:
  void SetUp() override {
    App::Options options;
    options.dataDir = data.Path().string();
    options.contentDir = BINGO_DATA_DIR;
    std::string error;
    ASSERT_TRUE(App::Boot(options, true, error)) << error;
    Platform::Log::SetConsoleEnabled(false);
    // Every load fills and every show displays, each worth 0.004 dollars.
    Platform::AdNetworkSettings ads;
    ads.fillRate = 1;
    ads.displayFailureRate = 0;
    ads.revenuePerImpression = 0.004;
    SimulatedAdNetwork::Configure(ads);
  }
  void TearDown() override {
    Application::NotifyQuit();
    Application::Reset();
    Platform::LocalAnalytics::Reset();
    App::Shutdown();
    Platform::Log::SetConsoleEnabled(true);
  }

  // A rewarded video asked for as a screen does, watched to its close; true when its
  // completion ran.
  static bool WatchRewardedVideo() {
    const auto ready = [] {
      return MaxManager::maxTokenConfig && SimulatedAdNetwork::IsRewardedAdReady(MaxManager::maxTokenConfig->RVKey);
    };
    if (!Application::RunUntil(ready, 30)) return false;
    bool completed = false;
    BINGO::AdsData request;
    request.Detail = "test";
    request.OnVideo_Completed = [&completed] { completed = true; };
    MaxManager::ShowRV(request);
    if (!Application::RunUntil([] { return SimulatedAdNetwork::CanCloseShowingAd(); }, 20)) return false;
    SimulatedAdNetwork::CloseShowingAd();
    Application::Step(2);
    return completed;
  }

  std::vector<nlohmann::json> RevenueEvents() const {
    std::vector<nlohmann::json> found;
    std::ifstream in(data / "analytics" / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto event = nlohmann::json::parse(line, nullptr, false);
      if (event.is_object() && event.value("event", "") == kRevenueKey) found.push_back(event);
    }
    return found;
  }

  TestSupport::TempFolder data{"startup-revenue"};
};

}  // namespace

TEST_F(StartUpRevenueTest, ARewardedVideoIsReportedThroughTheAnalyticsManagerTheStartUpCreated) {
  ASSERT_TRUE(Platform::SceneManager::LoadScene(BINGO::GameLaunch::LaunchScene));
  ASSERT_TRUE(Application::RunUntil(
      [] { return BINGO::DownloadManager::Instance() && BINGO::DownloadManager::Instance()->isFinished(); }, 120));
  FirebaseTackingManager* revenue = FirebaseTackingManager::Instance();
  ASSERT_TRUE(revenue) << "a start-up object";
  EXPECT_EQ(revenue->gameObject()->scene(), &Platform::SceneManager::DontDestroyScene());
  ASSERT_TRUE(Application::RunUntil([&] { return revenue->isInitialized; }, 1));
  // The game's ad manager listens once the SDK has answered its own start, as it has long
  // before a screen asks for an ad.
  Application::RunFor(SimulatedAdNetwork::Settings().initLatencySeconds + 0.1);

  // Below a cent the sum waits in the preferences; the third impression reports 0.012.
  ASSERT_TRUE(WatchRewardedVideo());
  EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat(kRevenueKey, 0), 0.004f);
  ASSERT_TRUE(WatchRewardedVideo());
  EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat(kRevenueKey, 0), 0.008f);
  EXPECT_TRUE(RevenueEvents().empty());
  ASSERT_TRUE(WatchRewardedVideo());
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey(kRevenueKey));
  const auto events = RevenueEvents();
  ASSERT_EQ(events.size(), 1u);
  const auto& params = events[0]["params"];
  EXPECT_NEAR(params["value"].get<double>(), 0.012, 1e-6);
  EXPECT_EQ(params["currency"], "USD");
  EXPECT_EQ(params["adNetwork"], SimulatedAdNetwork::Settings().networkName);
  EXPECT_FALSE(params["adFormat"].get<std::string>().empty());
}
