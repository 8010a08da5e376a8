// A headless game scene with the real screens: preferences in a file (so a restart can be
// simulated), the built-in tables, the save store, the panel manager with the game's panel
// table and templates from the built data folder, a set clock that moves with the frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppRegistration.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "core/save/SaveManager.h"
#include "delivery/DeliveryLinks.h"
#include "delivery/LoadingFailure.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/resources/Resources.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "screens/LoadingPanel.h"
#include "screens/panels/PanelManager.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"
#include "tables/ConfigManager.h"
#include "tables/TableSet.h"

// Setup comes in two parts. SetUp prepares what outlasts a process: the data folder, log sink,
// preferences and clock. StartProcess builds the engine, managers and canvas. Restart repeats only
// the second part and reopens the preferences, so a test can look at what was really saved.
class ScreensTest : public ::testing::Test {
 public:
  void SetUp() override {
    Platform::Settings::Load(std::string(BINGO_DATA_DIR) + "/settings.json");
    Platform::AppInfo::SetIdentifier("com.bingo.luckycash");
    Platform::AppInfo::SetPersistentDataPath(data.Path());
    Platform::Log::SetConsoleEnabled(false);
    Platform::Log::AddSink([this](Platform::Log::Level, const std::string& line) { logs.push_back(line); });
    Platform::PlayerPrefs::Open(data.Path() / "prefs.db");
    // A fixed start makes tests independent of the machine's date; the system added in
    // StartProcess then moves this clock on with each frame.
    Platform::Clock::Set(Platform::DateTime(2026, 3, 10, 12, 0, 0));
    StartProcess();
  }
  // The process ends while the preferences are still open, because quitting saves the records. The
  // sink captures this fixture and has to go before the fixture does.
  void TearDown() override {
    EndProcess();
    Platform::PlayerPrefs::Close();
    Platform::Clock::UseSystem();
    Platform::Log::ClearSinks();
    Platform::Log::SetConsoleEnabled(true);
  }

  // A fresh process on the same data folder: engine, statics, scene.
  void StartProcess() {
    TestSupport::StartEngine(BINGO_DATA_DIR);
    Platform::Application::AddSystem(Platform::FramePhase::Time,
                                     [] { Platform::Clock::Tick(Platform::Time::unscaledDeltaTime); });
    // The same seed at every start, restarts included, makes random draws repeat from run to run.
    Platform::Random::InitState(7);
    App::RegisterAll();
    Platform::Font::SetDefault(Platform::Resources::Load<Platform::Font>("Fonts/DejaVuSans"));

    // The managers are put together in the staging area and moved into the scene only after the
    // tables are bound and the panel manager has its table and root.
    auto* managers = Platform::GameObject::Create("Managers", Platform::GameObject::StagingArea());
    managers->AddComponent<BINGO::ConfigManager>()->Bind(
        BINGO::TableSet::FromBuiltin(std::string(BINGO_DATA_DIR) + "/builtin"));
    managers->AddComponent<BINGO::SaveManager>();
    canvas = Platform::GameObject::Create("Canvas");
    canvas->tag = "PanelRoot";
    canvas->AddComponent<Platform::Canvas>();
    auto* panels = managers->AddComponent<BINGO::PanelManager>();
    panels->panelConfig = Platform::Resources::Load<BINGO::PanelConfig>("data/PanelConfig");
    panels->panelRoot = canvas;
    managers->SetParent(nullptr);
    Platform::Application::Step(2);
  }
  // Quitting saves the records, as the platform's quit does.
  void EndProcess() {
    Platform::Application::NotifyQuit();
    TestSupport::StopEngine();
  }
  // Screens fetched before a restart belong to the ended scene and must be shown or looked up
  // again; canvas is replaced by StartProcess.
  void Restart() {
    EndProcess();
    Platform::PlayerPrefs::Close();
    Platform::PlayerPrefs::Open(data.Path() / "prefs.db");
    StartProcess();
  }

  // UpdateItem takes a change, not a total: with 20 tickets held, SetTickets(500) adds 480.
  static void SetTickets(int n) {
    BINGO::SaveManager::UpdateItem<int>(BINGO::RewardType::BingoCard,
                                        n - BINGO::SaveManager::GetItem<int>(BINGO::RewardType::BingoCard));
  }
  static int Tickets() { return BINGO::SaveManager::GetItem<int>(BINGO::RewardType::BingoCard); }
  // Writes through the save manager, so it can be called only once StartProcess has run.
  static void FinishTutorial() {
    BINGO::SaveManager::UpdateGameGuideStep(BINGO::GuideStep::Step_NewbieGuideCompleted);
    BINGO::SaveManager::SetGuideShown(BINGO::GuideStep::Step_HomePlayGuide, true);
  }
  // Uses EXPECT because a gtest ASSERT cannot return from a function with a result. The failure is
  // recorded and null is handed back, so callers still assert on the pointer before using it.
  template <class T>
  static T* Show(std::string_view name) {
    auto* panel = BINGO::PanelManager::ShowPanel(name);
    EXPECT_TRUE(panel) << name;
    return panel ? panel->gameObject()->GetComponent<T>() : nullptr;
  }
  // Searches every line since SetUp, those from before a restart included.
  bool Logged(const std::string& part) const {
    for (const auto& l : logs)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  TestSupport::TempFolder data{"screens-home"};
  Platform::GameObject* canvas = nullptr;
  std::vector<std::string> logs;
};
