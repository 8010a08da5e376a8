// A round on the shipped game screen with the mini-games, played through clicks.
#pragma once

#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/BingoRegistration.h"
#include "bingo/RoundLinks.h"
#include "core/save/SaveManager.h"
#include "minigames/BoxPanel.h"
#include "minigames/MinigamesRegistration.h"
#include "rewards/RewardFixture.h"

class RoundPlayTest : public RewardSceneTest {
 protected:
  void SetUp() override {
    RewardSceneTest::SetUp();
    BINGO::RegisterBingoComponents();
    BINGO::RegisterMinigamesComponents();
    BINGO::ConnectMinigamesLinks();
  }
  // A player past the tutorial whose first box and first slot cash are behind them, so a
  // round pays by the tables alone.
  static void PastTheFirstRewards() {
    BINGO::SaveManager::UpdateGameGuideStep(BINGO::GuideStep::Step_NewbieGuideCompleted);
    BINGO::SaveManager::SetGuideShown(BINGO::GuideStep::Step_ShowGameBoxGuide, true);
    BINGO::SaveManager::SetGuideShown(BINGO::GuideStep::Step_RewardBingoSlotCash_30, true);
  }
  // Daubs the first called, undaubed tile that a player could tap.
  bool DaubOne() {
    BINGO::GameHelper* hub = BINGO::GameHelper::Instance();
    if (!hub || !hub->mBingoBoardsCtrl) return false;
    for (auto& board : hub->mBingoBoardsCtrl->mBoards) {
      if (!board || !board->gameObject()->activeInHierarchy()) continue;
      for (auto& tile : board->mTiles)
        if (tile && tile->IsShowNotice() && !tile->IsChecked() && Click(tile->mClickButton)) return true;
    }
    return false;
  }
  template <class P>
  P* Showing(const char* name) {
    auto* panel = Shown<P>(name);
    return panel && panel->IsPanelShowing() ? panel : nullptr;
  }
};

