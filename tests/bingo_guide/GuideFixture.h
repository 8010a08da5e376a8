// The round's headless game scene plus the tutorial: the guide manager, the guide panel and
// stand-ins for the pop-ups the guide waits for or opens.
#pragma once

#include <nlohmann/json.hpp>

#include "bingo/RoundFixture.h"
#include "bingo/guide/GuideManager.h"
#include "bingo/guide/GuideMask.h"
#include "bingo/guide/GuidePanel.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Input.h"

class GuideTest : public RoundTest {
 public:
  void SetUp() override {
    RoundTest::SetUp();
    // ScratchPanel is a plain screen here, so that only the guide's own scratch rule holds a
    // pointer back; PraisePanel stands in as an ordinary pop-up.
    BINGO::PanelManager::instance()->panelConfig = BINGO::PanelConfig::FromJson(nlohmann::json::parse(R"({"panelDatas": [
      {"panelName": "GamePanel", "PanelType": "BasicPanel", "template": "GamePanel"},
      {"panelName": "GuidePanel", "PanelType": "PopPanel", "template": "GuidePanel"},
      {"panelName": "GameRulePanel", "PanelType": "PopPanel", "template": "GameRulePanel"},
      {"panelName": "PraisePanel", "PanelType": "PopPanel", "template": "StopGamePanel"},
      {"panelName": "ScratchPanel", "PanelType": "BasicPanel", "template": "RePlayPanel"},
      {"panelName": "GameSettlementPanel", "PanelType": "PopPanel", "template": "GameSettlementPanel"},
      {"panelName": "RePlayPanel", "PanelType": "PopPanel", "template": "RePlayPanel"}
    ]})"));
  }

  // The guide manager as the scene holds it; its start sequence begins on its first frame.
  BINGO::GuideManager* StartGuide() {
    auto* host = Platform::GameObject::Create("Guide");
    auto* guide = host->AddComponent<BINGO::GuideManager>();
    Platform::Application::Step(1);
    return guide;
  }

  static BINGO::GuidePanel* ShownGuide() {
    return BINGO::PanelManager::IsPanelShowing("GuidePanel")
               ? static_cast<BINGO::GuidePanel*>(BINGO::PanelManager::GetPanel("GuidePanel"))
               : nullptr;
  }
  // A plain UI object to point at.
  Platform::GameObject* MakeTarget(const char* name, Platform::Vector2 pos, Platform::Vector2 size) {
    auto* o = Platform::GameObject::Create(name, canvas);
    o->transform().anchoredPosition = pos;
    o->transform().sizeDelta = size;
    o->AddComponent<Platform::Image>();
    return o;
  }
  static void RunFor(double seconds) { Platform::Application::RunUntil([] { return false; }, seconds); }
};
