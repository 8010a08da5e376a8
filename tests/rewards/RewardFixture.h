// A headless game scene for the reward display and the mini-games: built-in tables, a fresh
// save store, the panel manager with the shipped panel table and templates, the shipped
// reward manager, counters standing in for the menu bar, and rewarded ads that wait for the
// test to complete or decline them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads_analytics/MaxManager.h"
#include "core/CoreRegistration.h"
#include "core/FlyItem.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/RewardBoard.h"
#include "rewards/RewardItemPanel.h"
#include "rewards/RewardManager.h"
#include "rewards/RewardsRegistration.h"
#include "screens/panels/PanelConfig.h"
#include "screens/panels/PanelManager.h"
#include "tables/TableFixture.h"
#include "widgets/WidgetsRegistration.h"

// Base for the reward tests. The public calls under test are mostly static, so the scene built
// here is what they find and act on, and the recorded rolls and ads are what tests compare.
class RewardSceneTest : public TableTest {
 protected:
  // The order matters: tables and component types come first because the templates made further
  // down name those components, and the targets are set before the first frame runs.
  void SetUp() override {
    TableTest::SetUp(BINGO_DATA_DIR);
    BINGO::RegisterCoreComponents();
    V_Module::RegisterWidgetsComponents();
    BINGO::RegisterRewardsComponents();

    MakeStore();
    // Records each placement and keeps its callback in place of playing a video. One callback is
    // held at a time, so a second request replaces the one still pending.
    BINGO::MaxManager::SetTestVideo([this](const std::string& placement, std::function<void()> completed) {
      ads.push_back(placement);
      pendingAd = std::move(completed);
    });

    canvas = Platform::GameObject::Create("Canvas");
    canvas->tag = "PanelRoot";
    canvas->AddComponent<Platform::Canvas>();
    canvas->transform().Stretch();
    auto* managerObject = Platform::GameObject::Create("PanelManager");
    panels = managerObject->AddComponent<BINGO::PanelManager>();
    panels->panelConfig = Platform::Resources::Load<BINGO::PanelConfig>("data/PanelConfig");
    panels->panelRoot = canvas;
    Platform::GameObject* made = Platform::Instantiate("RewardManager", canvas);
    // The pointer stays null if the template cannot be made; tests reading `rewards` depend on it
    // being there.
    rewards = made ? made->GetComponent<BINGO::RewardManager>() : nullptr;

    menu = Platform::GameObject::Create("Menu", canvas)->AddComponent<Counter>();
    goldTarget = Platform::GameObject::Create("Gold", menu->gameObject());
    goldTarget->transform().anchoredPosition = {-300, 880};
    cashTarget = Platform::GameObject::Create("Cash", menu->gameObject());
    cashTarget->transform().anchoredPosition = {300, 880};
    BINGO::RewardManager::SetGoldTarget(goldTarget);
    BINGO::RewardManager::SetCashTarget(cashTarget);
    // The rolls go into vectors instead of a number display, so a test can see both how often a
    // counter was rolled and by how much.
    BINGO::RewardManager::SetMenu(menu, [this](int gold) { goldRolls.push_back(gold); },
                                  [this](float cash) { cashRolls.push_back(cash); });
    Platform::Application::Step();
  }

  // A behaviour that only stands in for a screen.
  class Counter : public Platform::Behaviour {};

  void RunFor(double seconds) { Platform::Application::RunFor(seconds); }
  void CompleteAd() {
    // Emptied before the call, so that a callback asking for another ad keeps its new request, and
    // a second CompleteAd does nothing. The explicit null is needed because a moved-from function
    // has no guaranteed state.
    auto completed = std::move(pendingAd);
    pendingAd = nullptr;
    if (completed) completed();
  }
  int ActiveFlyItems() const {
    int n = 0;
    // Pooled icons stay in the list when idle, so the active flag decides what counts; null
    // entries are skipped and each match adds one.
    for (auto& item : rewards->mFlyItems) n += item && item->gameObject()->activeSelf();
    return n;
  }
  int ActiveBoards() const {
    int n = 0;
    for (auto& board : rewards->mRewardBoard) n += board && board->gameObject()->activeSelf();
    return n;
  }
  // Null both for a name with no panel and for a panel of another type, so one check in the test
  // covers both.
  template <class P>
  P* Shown(const char* name) {
    return dynamic_cast<P*>(BINGO::PanelManager::GetPanel(name));
  }
  // False when there is no button or the input system does not deliver the click, which lets tests
  // assert that a button could really be pressed.
  static bool Click(const Platform::Ptr<Platform::Button>& button) {
    return button && Platform::Input::Click(button->gameObject());
  }
  Platform::Vector2 Start() const { return {540, 700}; }

  // These are plain pointers to objects owned by the scene. After a test destroys one it must not
  // be used again, and neither must helpers that read it, such as ActiveFlyItems with `rewards`.
  Platform::GameObject* canvas = nullptr;
  BINGO::PanelManager* panels = nullptr;
  BINGO::RewardManager* rewards = nullptr;
  Counter* menu = nullptr;
  Platform::GameObject* goldTarget = nullptr;
  Platform::GameObject* cashTarget = nullptr;
  std::vector<int> goldRolls;
  std::vector<float> cashRolls;
  std::vector<std::string> ads;
  std::function<void()> pendingAd;
};
