// The reward scene with the prize screens registered, the prize screen opened from the shipped
// template, and the stored records read back as a killed game would find them.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "core/save/SaveManager.h"
#include "core/time/TimeRegistration.h"
#include "platform/system/PlayerPrefs.h"
#include "prizes/PrizePanel.h"
#include "prizes/PrizesRegistration.h"
#include "rewards/AwardTiltePrizePanel.h"
#include "rewards/RewardFixture.h"

class PrizeSceneTest : public RewardSceneTest {
 protected:
  void SetUp() override {
    RewardSceneTest::SetUp();
    BINGO::RegisterTimeComponents();
    BINGO::RegisterPrizesComponents();
  }
  BINGO::PrizePanel* OpenPrizes() {
    BINGO::PanelManager::ShowPanel("PrizePanel");
    Platform::Application::Step();
    return Shown<BINGO::PrizePanel>("PrizePanel");
  }
  BINGO::AwardTiltePrizePanel* Popup() {
    auto* popup = Shown<BINGO::AwardTiltePrizePanel>("AwardTiltePrizePanel");
    return popup && popup->IsPanelShowing() ? popup : nullptr;
  }
  // Claims the pop-up by its first claim button that shows (some grow in late).
  void Claim() {
    RunFor(2);
    auto* popup = Popup();
    ASSERT_TRUE(popup);
    for (auto* button : {popup->mClaimButton.Get(), popup->mTextClaimButton.Get()})
      if (button && button->gameObject()->activeInHierarchy()) {
        ASSERT_TRUE(Platform::Input::Click(button->gameObject()));
        break;
      }
    Platform::Application::Step();  // the frame's end saves
  }
  // What the last save wrote.
  static nlohmann::json Stored(const std::string& key) { return nlohmann::json::parse(Platform::PlayerPrefs::GetString(key)); }
  static float StoredPieces(BINGO::RewardType kind) {
    const auto item = Stored("save_item");
    const auto& pieces = item["realReward"][std::string(BINGO::RewardTypeName(kind))];
    return pieces.is_string() ? std::stof(pieces.get<std::string>()) : 0.f;
  }
  static bool StoredClaimed(int index) { return Stored("save_Prize")["RealJackpotData"][index]["HasClaimed"].get<bool>(); }
};
