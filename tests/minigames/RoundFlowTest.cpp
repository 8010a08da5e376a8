// The end of the draw meeting the pop-ups of a round: the extra-ball offer waits for a slot
// machine and a box in front of it, opens in its own mode, and the round always ends with the
// settlement before the replay pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "RoundPlayFixture.h"
#include "bingo/BallsCtrl.h"
#include "bingo/GameSettlementPanel.h"
#include "bingo/RePlayPanel.h"
#include "minigames/BingoSlotsPanel.h"
#include "minigames/HalfWheel.h"
#include "minigames/HalfWheelPanel.h"
#include "rewards/AwardBigWinPanel.h"

using namespace BINGO;
using Platform::Application;

class RoundFlowTest : public RoundPlayTest {
 protected:
  void SetUp() override {
    RoundPlayTest::SetUp();
    PastTheFirstRewards();
  }
  // Takes whatever a pop-up offers, as a player would; records what opened, in order.
  void AnswerPopUps() {
    for (const char* name : {"BingoSlotsPanel", "BoxPanel", "AwardBigWinPanel", "HalfWheelPanel", "RewardItemPanel",
                             "GameSettlementPanel", "RePlayPanel"}) {
      const bool showing = PanelManager::IsPanelShowing(name);
      if (showing && !wasShowing[name]) {
        std::string entry = name;
        if (auto* wheel = Showing<HalfWheelPanel>(name))
          entry += wheel->ShownPos() == HalfWheelGetPos::AddBall ? ":balls" : ":slots";
        opened.push_back(entry);
      }
      wasShowing[name] = showing;
    }
    if (auto* box = Showing<BoxPanel>("BoxPanel")) {
      if (!pendingAd && Click(box->mClaimButton)) CompleteAd();
    } else if (auto* win = Showing<AwardBigWinPanel>("AwardBigWinPanel")) {
      if (!win->mAnimator->GetBool("Hide")) Click(win->mClaimButton);
    } else if (auto* wheel = Showing<HalfWheelPanel>("HalfWheelPanel")) {
      if (wheel->mHalfWheel->IsSpinning()) Click(wheel->mClaimMoreButton);
      if (pendingAd && wheel->StoppedIndex() > 0) CompleteAd();
    } else if (auto* item = Showing<RewardItemPanel>("RewardItemPanel")) {
      Click(item->mClaimButton);
    } else if (auto* settlement = Showing<GameSettlementPanel>("GameSettlementPanel")) {
      Click(settlement->mNextButton);
    }
  }
  std::vector<std::string> opened;
  std::map<std::string, bool> wasShowing;
};

TEST_F(RoundFlowTest, TheDrawRunningOutBehindASlotMachineAndABoxStillOffersExtraBallsAndTheRoundEnds) {
  GameHelper::SetBingoBoardCount(4);
  ASSERT_TRUE(PanelManager::ShowPanel("GamePanel"));
  ASSERT_TRUE(Application::RunUntil([] { return !GameHelper::shownNums().empty(); }, 30));
  BallDrawState& draw = GameHelper::Instance()->mBallsCtrl->draw;
  // Leave one ball after the current one.
  draw.mSelectedNums.erase(draw.mSelectedNums.begin(), draw.mSelectedNums.begin() + (draw.BallsLeft() - 1));
  ASSERT_EQ(draw.BallsLeft(), 1);
  const size_t drawSize = draw.mSelectedNums.size();

  // Lines and a box ask for their pop-ups just as the draw runs out.
  PanelManager::AddNeedShowPanel("BingoSlotsPanel", [] { BingoSlotsPanel::InitPanel(1); });
  PanelManager::AddNeedShowPanel("BoxPanel", [] { BoxPanel::InitPanel(RewardType::Gold, 500, "分数宝箱奖励领取"); });
  const bool replayed = Application::RunUntil(
      [&] {
        // Anything may clear the shared pause flag while a pop-up is open; the balls then run
        // on behind the slot machine, as in a real round.
        if (!GameHelper::IsGameOver()) GameHelper::SetPause(false);
        AnswerPopUps();
        return PanelManager::IsPanelShowing("RePlayPanel");
      },
      300);
  ASSERT_TRUE(replayed) << "the round never ended";

  auto at = [&](const std::string& name) { return std::find(opened.begin(), opened.end(), name) - opened.begin(); };
  EXPECT_LT(at("BingoSlotsPanel"), at("HalfWheelPanel:slots"));
  EXPECT_LT(at("HalfWheelPanel:slots"), at("HalfWheelPanel:balls")) << "the offer waits for the slot machine";
  EXPECT_LT(at("BoxPanel"), at("HalfWheelPanel:balls")) << "and for the box";
  EXPECT_LT(at("HalfWheelPanel:balls"), at("GameSettlementPanel"));
  EXPECT_LT(at("GameSettlementPanel"), at("RePlayPanel"));
  EXPECT_GT(GameHelper::shownNums().size(), drawSize) << "the extra balls were called";
  EXPECT_TRUE(PanelManager::IsPopUpQueueIdle() || PanelManager::IsPanelShowing("RePlayPanel"));
  EXPECT_TRUE(PanelManager::needShowPanels().empty()) << "nothing the round asked for is left waiting";
}
