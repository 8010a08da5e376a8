// A headless game scene for the round: preferences in memory, the built-in tables, the save
// store, the panel manager with the round's panels from content/layouts, and a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "bingo/BallsCtrl.h"
#include "bingo/BingoBall.h"
#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoScoreBoard.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/GamePanel.h"
#include "bingo/RegisterBingoComponents.h"
#include "bingo/RoundLinks.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/system/Clock.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/Random.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "support/EngineFixture.h"
#include "tables/ConfigManager.h"
#include "tables/TableSet.h"
#include "widgets/Progress.h"
#include "widgets/RollNum.h"
#include "widgets/WidgetsRegistration.h"

// Builds a fresh scene for each test and takes it down afterwards. SetUp clears static round
// state, fixes the clock and the random seed, registers components and loaders, then creates the
// managers and the canvas that panels open under. StartRound opens the game screen and waits for
// the banner to end; Balls and Board go through GameHelper::Instance(), so they need that screen
// to be open. Premark, ClearRewards and Call then write straight into the round's state, which
// lets a test set up a position without playing up to it.
class RoundTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    // These hold static state that outlives a test, so it is cleared before anything new is
    // created. TearDown clears the round's share again for whatever test runs next.
    BINGO::GameHelper::ResetStatics();
    BINGO::RoundLinks::Clear();
    BINGO::PanelManager::Reset();
    Platform::PlayerPrefs::OpenInMemory();
    // A fixed time and seed make runs repeatable, since nothing then depends on the day or the
    // hour.
    Platform::Clock::Set(Platform::DateTime(2026, 3, 10, 12, 0, 0));
    Platform::Random::InitState(42);
    RegisterComponents();
    // The reset comes before the folder and the loaders are set, so that both stand for this test.
    Platform::Resources::Reset();
    Platform::Resources::SetFolder(DataFolder());
    RegisterLoaders();

    // The managers are put together under the staging area and moved to the scene root near the
    // end of SetUp, once the tables are bound and the panel config and root are filled in.
    auto* managers = Platform::GameObject::Create("Managers", Platform::GameObject::StagingArea());
    auto* tables = managers->AddComponent<BINGO::ConfigManager>();
    tables->Bind(BINGO::TableSet::FromBuiltin(std::string(BINGO_SOURCE_DIR) + "/content/builtin"));
    managers->AddComponent<BINGO::SaveManager>();
    canvas = Platform::GameObject::Create("Canvas");
    canvas->tag = "PanelRoot";
    canvas->AddComponent<Platform::Canvas>();
    auto* panels = managers->AddComponent<BINGO::PanelManager>();
    // Each row ties a panel name to the layout template it is built from. A test that opens a
    // further panel needs a row for it here.
    panels->panelConfig = BINGO::PanelConfig::FromJson(nlohmann::json::parse(R"({"panelDatas": [
      {"panelName": "GamePanel", "PanelType": "BasicPanel", "template": "GamePanel"},
      {"panelName": "GameSettlementPanel", "PanelType": "PopPanel", "template": "GameSettlementPanel"},
      {"panelName": "RePlayPanel", "PanelType": "PopPanel", "template": "RePlayPanel"},
      {"panelName": "AddCardPanel", "PanelType": "PopPanel", "template": "AddCardPanel"},
      {"panelName": "StopGamePanel", "PanelType": "PopPanel", "template": "StopGamePanel"},
      {"panelName": "GameRulePanel", "PanelType": "PopPanel", "template": "GameRulePanel"}
    ]})"));
    panels->panelRoot = canvas;
    managers->SetParent(nullptr);
    // Two frames run after the move, so the managers have had their first updates before the test
    // body uses them.
    Platform::Application::Step(2);
  }
  void TearDown() override {
    // The scene goes first, while the resources and preferences its objects may still use are
    // open. The base fixture goes last, mirroring SetUp.
    Platform::Application::Reset();
    BINGO::RoundLinks::Clear();
    BINGO::GameHelper::ResetStatics();
    Platform::Resources::Reset();
    Platform::PlayerPrefs::Close();
    // Returns to real time so that the fixed date does not leak into other tests.
    Platform::Clock::UseSystem();
    EngineTest::TearDown();
  }

  // Puts engine components under text names, then lets the widget and bingo modules add their own.
  // It has to run before a panel is built from its template.
  static void RegisterComponents() {
    using Platform::ComponentRegistry;
    ComponentRegistry::Register<Platform::Canvas>("Canvas");
    ComponentRegistry::Register<Platform::Image>("Image");
    ComponentRegistry::Register<Platform::Text>("Text");
    ComponentRegistry::Register<Platform::Button>("Button");
    ComponentRegistry::Register<Platform::Slider>("Slider");
    ComponentRegistry::Register<Platform::ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Platform::Animator>("Animator");
    V_Module::RegisterWidgets();
    BINGO::RegisterBingoComponents();
  }

  // A build can point the tests at another data folder by defining BINGO_DATA_DIR; otherwise the
  // content folder of the source tree is used.
  static std::string DataFolder() {
#ifdef BINGO_DATA_DIR
    return BINGO_DATA_DIR;
#else
    return std::string(BINGO_SOURCE_DIR) + "/content";
#endif
  }
  // Ties a type name and its file extensions to a function that turns raw bytes into an object.
  // The result is a shared_ptr<void>, so assets of different types fit one interface and the
  // caller must ask by the right type name.
  static void RegisterLoaders() {
    using Platform::AssetBytes;
    Platform::Resources::RegisterLoader(
        "Sprite",
        [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
          return Platform::Sprite::LoadBytes(std::span<const uint8_t>(bytes), name);
        },
        {".png"});
    Platform::Resources::RegisterLoader(
        "Font",
        [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
          return Platform::Font::LoadBytes(std::span<const uint8_t>(bytes), name);
        },
        {".ttf"});
    Platform::Resources::RegisterLoader("AnimatorController", Platform::LoadAnimatorController, {".json"});
    Platform::LayoutTemplate::RegisterLoader();
  }

  // A normal (post-tutorial) player.
  static void FinishTutorial() { BINGO::SaveManager::UpdateGameGuideStep(BINGO::GuideStep::Step_NewbieGuideCompleted); }

  // Opens the game screen for `cards` cards and runs until the start banner is over.
  BINGO::GameHelper* StartRound(int cards) {
    // The count is set before the panel opens, because opening it starts a round with that many
    // cards.
    BINGO::GameHelper::SetBingoBoardCount(cards);
    BINGO::PanelManager::ShowPanel("GamePanel");
    // Read after ShowPanel, since the helper lives on the game screen.
    BINGO::GameHelper* hub = BINGO::GameHelper::Instance();
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one. A failure here does not stop the caller.
    EXPECT_TRUE(hub);
    EXPECT_TRUE(Platform::Application::RunUntil([] { return !BINGO::GameHelper::IsPause(); }, 10));
    return hub;
  }
  static BINGO::BallsCtrl& Balls() { return *BINGO::GameHelper::Instance()->mBallsCtrl; }
  // Cards are numbered from 1, so Board(1) is the first.
  static BINGO::BingoBoard& Board(int index) { return *BINGO::GameHelper::Instance()->mBingoBoardsCtrl->GetBoard(index); }

  // Daubs tiles with no effect, as the free centre is daubed.
  static void Premark(BINGO::BingoBoard& board, std::initializer_list<int> tiles) {
    // The third flag is true here. Tests pass false for the daub whose lines should be counted.
    for (int i : tiles) board.GetTile(i)->SetChecked(true, true, true);
  }
  static void ClearRewards(BINGO::BingoBoard& board) {
    for (int i = 0; i < 25; ++i) board.GetTile(i)->SetTileRewardType(BINGO::BingoExtraRewardType::Null);
  }
  // Makes the tile's number count as called.
  static void Call(BINGO::BingoTile& tile) { Balls().draw.mShownNums.push_back(tile.mTileNum); }

  // A plain pointer to an object the scene holds; it is good from SetUp until TearDown resets the
  // application.
  Platform::GameObject* canvas = nullptr;
};
