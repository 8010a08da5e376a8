// The bot's flow checker fails a run for each kind of unfinished flow, and only for those.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/autoplay/FlowCheck.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/resources/Resources.h"
#include "platform/system/Log.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"
#include "screens/panels/PanelsRegistration.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

using App::FlowCheck;
using BINGO::PanelManager;
using Platform::Application;

class FlowCheckTest : public ::testing::Test {
 protected:
  // A screen the game may still ask for before it is built.
  const std::string kNotBuilt = *FlowCheck::NotBuiltYet().begin();

  void SetUp() override {
    TestSupport::StartEngine(folder.Path());
    // Some tests log errors on purpose, which would clutter the test output.
    Platform::Log::SetConsoleEnabled(false);
    BINGO::RegisterPanelsComponents();
    // One layout serves all three pop-ups, since the checker's messages tell them apart by panel
    // name.
    folder.Write("layouts/Pop.json", R"({"name": "Pop", "components": [{"component": "Panel"}]})");
    auto tableJson = nlohmann::json::parse(R"({"panelDatas": [
      {"panelName": "GameSettlementPanel", "PanelType": "PopPanel", "template": "Pop"},
      {"panelName": "RePlayPanel", "PanelType": "PopPanel", "template": "Pop"},
      {"panelName": "BoxPanel", "PanelType": "PopPanel", "template": "Pop"}
    ]})");
    // The template named here is never written to the folder, so asking for this panel is the case
    // of a screen that cannot be built.
    tableJson["panelDatas"].push_back({{"panelName", kNotBuilt}, {"PanelType", "PopPanel"}, {"template", "NotThere"}});
    auto config = BINGO::PanelConfig::FromJson(tableJson);
    auto* manager = Platform::GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    manager->panelConfig = config;
    // Gives the manager a frame before the tests use the static PanelManager calls.
    Application::Step();
  }
  void TearDown() override {
    TestSupport::StopEngine();
    // Sinks and the console switch belong to the whole process, so they are put back for the tests
    // that follow.
    Platform::Log::ClearSinks();
    Platform::Log::SetConsoleEnabled(true);
  }
  // A normal round that ends, then its pop-ups as given.
  void EndRound(FlowCheck& check) {
    // No Look happens between the start and the end, so the pop-ups a test shows next are the
    // first thing the checker sees of this round.
    check.RoundStarted(false, 1, 2, 0);
    check.RoundEnded(3, 45, 30, 0);
  }
  void Show(FlowCheck& check, const char* name) {
    PanelManager::ShowPanel(name);
    // The checker looks while the panel is up. The panel is hidden afterwards so that the next
    // Show starts without it.
    check.Look(Platform::Time::time);
    PanelManager::HidePanel(name);
  }
  // A member of the fixture, so the folder exists before SetUp starts the engine on it and
  // outlasts TearDown.
  TestSupport::TempFolder folder{"flow-check"};
};

TEST_F(FlowCheckTest, ASettlementBeforeTheReplayPassesAndAMissingOneFails) {
  FlowCheck good;
  EndRound(good);
  Show(good, "GameSettlementPanel");
  Show(good, "RePlayPanel");
  EXPECT_EQ(good.failure(), "");
  ASSERT_EQ(good.rounds().size(), 1u);
  EXPECT_TRUE(good.rounds()[0].settlement);

  // The same round with only the settlement left out, so nothing else can explain the failure. The
  // message counts rounds from 1, although rounds() is indexed from 0.
  FlowCheck bad;
  EndRound(bad);
  Show(bad, "RePlayPanel");
  EXPECT_EQ(bad.failure(), "round 1 showed its replay pop-up without the settlement before it");
}

TEST_F(FlowCheckTest, APopUpStillQueuedAtTheReplayFails) {
  FlowCheck check;
  EndRound(check);
  // The settlement is shown first, so that the queued pop-up is the only thing left to complain
  // about.
  Show(check, "GameSettlementPanel");
  PanelManager::ShowPanel("RePlayPanel");
  PanelManager::AddNeedShowPanel("BoxPanel");  // waits behind the replay pop-up
  check.Look(Platform::Time::time);
  EXPECT_EQ(check.failure(), "round 1: queued pop-ups not shown by its replay pop-up: BoxPanel");
}

TEST_F(FlowCheckTest, ErrorsFailTheRunButScreensNotBuiltYetAreOnlyNoted) {
  FlowCheck check;
  PanelManager::ShowPanel(kNotBuilt);  // in the table, without a template
  check.Look(Platform::Time::time);
  EXPECT_EQ(check.failure(), "");
  // The request leaves no failure but is not lost: it is kept by name in a separate set.
  EXPECT_EQ(check.notBuiltAskedFor(), std::set<std::string>{kNotBuilt});

  Platform::Log::Warn("a warning is not a failure");
  check.Look(Platform::Time::time);
  EXPECT_EQ(check.failure(), "");
  // A content source that fails or serves what does not check out is handled by the launch.
  Platform::Log::Error("==> Failed to connect to 127.0.0.1 port 9");
  Platform::Log::Error("manifest refused: its signature does not verify with the release key");
  Platform::Log::Error("bundle abc does not match its manifest digest; not saved");
  check.Look(Platform::Time::time);
  EXPECT_EQ(check.failure(), "");
  // Logged once and looked at twice. The look made while loading passes, and the next one without
  // the flag still reports the error, so a loading look puts an error off rather than dropping it.
  Platform::Log::Error("the save store does not exist");
  check.Look(Platform::Time::time, /*loading=*/true);
  EXPECT_EQ(check.failure(), "") << "a loading that fails reports itself";
  check.Look(Platform::Time::time);
  EXPECT_EQ(check.failure(), "error logged: the save store does not exist");
}

TEST_F(FlowCheckTest, AMinuteWithNothingNewToTapFailsAndAnyChangeResetsIt) {
  FlowCheck check;
  auto* button = Platform::GameObject::Create("Button")->AddComponent<Platform::Button>();
  // Times are passed in by hand, so a minute costs no real time. The looks from 1 to 59 span 58 s
  // and pass. The button's change is seen at 60 and restarts the count, so 118 is again only 58 s
  // later, while 121 is 61 s later and fails.
  for (double t = 1; t <= 59; t += 1) check.Look(t);
  EXPECT_EQ(check.failure(), "");
  button->gameObject()->SetActive(false);  // the way on changed
  for (double t = 60; t <= 118; t += 1) check.Look(t);
  EXPECT_EQ(check.failure(), "");
  check.Look(121);
  EXPECT_EQ(check.failure(), "nothing to tap changed for 60 s");
}

TEST_F(FlowCheckTest, TheLoadingScreenMayWaitOutTheLaunchsRetries) {
  FlowCheck check;
  // While loading, the limit is 300 s instead of 60. These looks span 298 s and pass, and the one
  // at 301 comes 300 s after the first.
  for (double t = 1; t <= 299; t += 1) check.Look(t, /*loading=*/true);
  EXPECT_EQ(check.failure(), "");
  check.Look(301, /*loading=*/true);
  EXPECT_EQ(check.failure(), "nothing to tap changed for 300 s");
}
