// The cash-out screens on the shipped templates in a headless reward scene, with the stage
// events they send recorded.
#pragma once

#include <string>
#include <vector>

#include "cashout/CashItem.h"
#include "cashout/CashOutFlow.h"
#include "cashout/CashOutLinks.h"
#include "cashout/CashWithDrawPanel.h"
#include "cashout/CashoutRegistration.h"
#include "core/save/SaveManager.h"
#include "platform/system/Clock.h"
#include "rewards/RewardFixture.h"
#include "tables/ConfigManager.h"

// Lets tests open the shipped cash-out screen, set a balance and reach saved levels and config
// rows by index. SetUp builds the reward scene first, then registers the cash-out components and
// appends each stage event to stages, where its order can be checked.
class CashOutTest : public RewardSceneTest {
 protected:
  void SetUp() override {
    RewardSceneTest::SetUp();
    BINGO::RegisterCashoutComponents();
    BINGO::CashOutFlow::StageWatch::sent = [this](const std::string& name) { stages.push_back(name); };
  }
  void SetBalance(BINGO::RewardType kind, int amount) {
    // UpdateItem adds a change, so the difference is passed: going from 10000 to 9000 sends -1000.
    BINGO::SaveManager::UpdateItem<int>(kind, amount - BINGO::SaveManager::GetItem<int>(kind));
  }
  BINGO::CashWithDrawPanel* OpenCashOut() {
    BINGO::CashOutLinks::Show("CashWithDraw");
    Platform::Application::Step();
    return Shown<BINGO::CashWithDrawPanel>("CashWithDraw");
  }
  // Returns a reference into the saved state, so a test's writes change the level itself.
  BINGO::CashTaskData& Level(int i) { return BINGO::SaveManager::cashTaskDatas()[i]; }
  const BINGO::CashWithDrawConfigData& Row(int i) {
    return *BINGO::ConfigManager::CashWithDrawConfig().GetAllCashWithDrawConfigDatas()[i];
  }

  std::vector<std::string> stages;
};
