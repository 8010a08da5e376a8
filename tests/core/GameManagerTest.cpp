/*
 * Runs GameManager in a small real scene and checks start-up, floating tips, background scaling
 * and vibration. The fixture writes layout files to a temporary folder, creates the panel manager,
 * builds the scene object while it is inactive, and activates it last so that GameManager wakes
 * with its references set. Tests then call its static functions, move engine time forward and
 * inspect the tip list, transforms or log output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/CoreRegistration.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameTipItem.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

using namespace BINGO;
using Platform::Application;
using Platform::GameObject;

namespace {

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::StartEngine(folder.Path());
    // The layouts below name components by string, so those types have to be registered before a
    // template is built from them.
    RegisterCoreComponents();
    // Settings stay in memory, so nothing stored on the machine can influence a test.
    Platform::PlayerPrefs::OpenInMemory();
    // The string values are references within the layout: "Label" is the child holding the text,
    // and "." is the object itself.
    folder.Write("layouts/Tip.json", R"({"name": "Tip", "components": [
        {"component": "CanvasGroup"}, {"component": "GameTipItem", "mTip": "Label", "mCanvasGroup": "."}],
      "children": [{"name": "Label", "components": [{"component": "Text"}]}]})");
    folder.Write("layouts/AudioManager.json", R"({"name": "AudioManager", "components": [{"component": "AudioManager"}]})");
    folder.Write("layouts/Loading.json", R"({"name": "Loading", "components": [{"component": "Panel"}]})");

    // This has to exist before the first frame, when the loading panel is shown.
    auto* panels = GameObject::Create("PanelManager")->AddComponent<PanelManager>();
    panels->panelConfig = PanelConfig::FromJson(nlohmann::json::parse(
        R"({"panelDatas": [{"panelName": "LoadingPanel", "PanelType": "BasicPanel", "template": "Loading"}]})"));

    auto* scene = GameObject::Create("Game");
    scene->SetActive(false);
    canvas = GameObject::Create("Canvas", scene)->AddComponent<Platform::Canvas>();
    tipRoot = GameObject::Create("Tips", canvas->gameObject());
    gm = scene->AddComponent<GameManager>();
    gm->mUICanvas = canvas;
    gm->mGameTipItemTemplate = Platform::LayoutTemplate::Find("Tip");
    gm->mGameTipItemRoot = tipRoot;
    // Starts from a value GameManager does not use, so the 120 seen later must have been set by
    // it.
    Platform::Application::targetFrameRate = -1;
    scene->SetActive(true);
  }
  void TearDown() override {
    // The engine stops first, so preferences are still open while the scene objects go away.
    TestSupport::StopEngine();
    Platform::PlayerPrefs::Close();
  }
  std::vector<GameTipItem*> Tips() {
    std::vector<GameTipItem*> out;
    // The list also holds hidden tips waiting for reuse, so its size is the number of items made,
    // not of tips on screen.
    for (auto& p : gm->mGameTipItems) out.push_back(p.Get());
    return out;
  }

  // The fixture owns the folder, so the layout files stay available until TearDown has finished.
  TestSupport::TempFolder folder{"bingo-core"};
  Platform::Canvas* canvas = nullptr;
  GameObject* tipRoot = nullptr;
  GameManager* gm = nullptr;
};

}  // namespace

TEST_F(GameManagerTest, CreationStartsTheGameServices) {
  EXPECT_EQ(GameManager::Instance(), gm);
  EXPECT_EQ(Platform::Application::targetFrameRate, 120);
  // The test creates no AudioManager itself; it comes from the layout written in SetUp.
  EXPECT_TRUE(AudioManager::Instance());
  Application::Step();  // first frame: the loading screen
  EXPECT_TRUE(PanelManager::IsPanelShowing("LoadingPanel"));

  // Dispatched without a text, so the tip shows its default message.
  EventManager::DispatchEvent("ShowGameTip");
  ASSERT_EQ(Tips().size(), 1u);
  EXPECT_EQ(Tips()[0]->Content(), "Short video not ready!");
  EXPECT_EQ(Tips()[0]->mTip->text, "Short video not ready!");
}

TEST_F(GameManagerTest, TipsRiseFadeAndReturnToThePoolByText) {
  const std::string text = "No network connection...";
  GameManager::ShowGameTip(text);
  Application::RunFor(0.5);
  GameManager::ShowGameTip(text);  // the first is still visible: a second item
  auto tips = Tips();
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_NE(tips[0], tips[1]);

  const float startY = tips[1]->transform().position().y;
  // The first tip is now 2.4 s old and the second 1.9 s, which is still fully opaque.
  Application::RunFor(1.9);  // the second tip at 1.9 s
  EXPECT_FLOAT_EQ(tips[1]->mCanvasGroup->alpha, 1.f);
  EXPECT_GT(tips[1]->transform().position().y, startY);
  Application::RunFor(0.35);  // 2.25 s: fading
  EXPECT_GT(tips[1]->mCanvasGroup->alpha, 0.f);
  EXPECT_LT(tips[1]->mCanvasGroup->alpha, 1.f);
  Application::RunFor(0.3);  // 2.55 s: gone
  // Both tips are switched off but remain in the list, ready for the next request with the same
  // text.
  EXPECT_FALSE(tips[0]->gameObject()->activeSelf());
  EXPECT_FALSE(tips[1]->gameObject()->activeSelf());

  // Reused for the same text, starting over; another text makes a new item.
  GameManager::ShowGameTip(text);
  EXPECT_EQ(Tips().size(), 2u);
  // Either hidden item may be the one reused, so the test takes whichever is active.
  GameTipItem* again = tips[0]->gameObject()->activeSelf() ? tips[0] : tips[1];
  // The reused item ended faded and moved up; without a reset it would start invisible and in the
  // wrong place.
  EXPECT_FLOAT_EQ(again->mCanvasGroup->alpha, 1.f);
  EXPECT_EQ(again->transform().anchoredPosition, Platform::Vector2(0, 0));
  GameManager::ShowGameTip("Network connection timeout...");
  EXPECT_EQ(Tips().size(), 3u);
}

TEST_F(GameManagerTest, FitScreenScalesOnlyCanvasesTallerThanTheDesign) {
  GameObject* bg = GameObject::Create("Background");
  // The design height is 1920, so 2400 gives 2400 / 1920 = 1.25. A canvas of 1080 would give less
  // than 1 and is kept at 1, so the background never shrinks.
  for (auto [height, scale] : {std::pair{1080.f, 1.f}, std::pair{1920.f, 1.f}, std::pair{2400.f, 1.25f}}) {
    canvas->transform().SetSize({1080, height});
    GameManager::FitScreen(bg->transform());
    EXPECT_FLOAT_EQ(bg->transform().localScale.x, scale) << height;
    EXPECT_FLOAT_EQ(bg->transform().localScale.y, scale) << height;
  }
}

TEST_F(GameManagerTest, VibratesOnlyWhileTheSettingIsOn) {
  int vibrations = 0;
  Platform::Log::AddSink([&](Platform::Log::Level, const std::string& text) {
    // The first letter is left out so that both "Vibrat" and "vibrat" match.
    if (text.find("ibrat") != std::string::npos) ++vibrations;
  });
  // Nothing is stored for the setting yet, and this call still vibrates, so it is on by default.
  // The second call, after 0 is written, must add nothing.
  GameManager::PhoneVibrate();
  Platform::PlayerPrefs::SetInt("isVibrationOn_A", 0);
  GameManager::PhoneVibrate();
  Platform::Log::ClearSinks();
  EXPECT_EQ(vibrations, 1);
}
