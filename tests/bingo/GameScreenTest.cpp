// What the game screen's layout and the built-in rows put in front of the player: the
// pickups nested in the screen, and sprites and colours that resolve.
#include <gtest/gtest.h>

#include <algorithm>

#include "bingo/GamePanel.h"
#include "bingo/GameSettlementPanel.h"
#include "bingo/RoundFixture.h"
#include "bingo/pickups/BingoExtraBonus.h"
#include "bingo/pickups/CashBubble.h"
#include "platform/ui/Input.h"
#include "tables/BingoBallConfig.h"
#include "tables/RewardSpriteConfig.h"
#include "widgets/RollNum.h"

using namespace BINGO;
using Platform::Application;

// Plays on the real game screen and reads the fields of the components nested under it, then
// checks rows of the built-in tables against the resource loaders and some colour bounds. Tests
// that need a running round call FinishTutorial first and StartRound next, so they get a normal
// deal with the start banner already over. Held items come from SaveManager, so a test brings them
// to a known amount before it opens the screen. The two table tests need no round: the fixture's
// SetUp has already bound the tables and registered the sprite loader.
TEST_F(RoundTest, TheRoundShowsTheBonusMeterFilledByDaubsAndTheCashBubble) {
  FinishTutorial();
  GameHelper* hub = StartRound(1);
  BingoExtraBonus* meter = hub->gameObject()->GetComponentInChildren<BingoExtraBonus>();
  ASSERT_TRUE(meter) << "the game screen holds the meter";
  EXPECT_EQ(BingoExtraBonus::Instance(), meter);
  EXPECT_TRUE(meter->mBg->activeInHierarchy());
  EXPECT_TRUE(meter->IsMeterRunning()) << "the round started it";

  // The deal puts rewards on four random tiles. With them cleared, the three taps below are plain
  // daubs wherever the rewards had landed.
  ClearRewards(Board(1));
  // Three player daubs off every line.
  for (int i : {0, 7, 14}) {
    BingoTile* tile = Board(1).GetTile(i);
    // A tap daubs a plain tile only once its number counts as called, so the number is added by
    // hand instead of waiting for the draw.
    Call(*tile);
    ASSERT_TRUE(Platform::Input::Click(tile->gameObject()));
    ASSERT_TRUE(tile->IsChecked());
  }
  Application::Step(60);
  EXPECT_EQ(meter->currentPoint, 3);
  EXPECT_NEAR(meter->mProgress->Value(), 3.f / meter->mProgressMaxPoint, 1e-4);

  CashBubble* bubble = hub->gameObject()->GetComponentInChildren<CashBubble>();
  ASSERT_TRUE(bubble) << "the game screen holds the cash bubble";
  // RunUntil stops as soon as the condition holds; the last argument is the limit in seconds.
  EXPECT_TRUE(Application::RunUntil([&] { return bubble->IsShowing(); }, 1));
}

TEST_F(RoundTest, ScratchCardsShowAsWholeCardsAndHundredthsOnTheButtonItsGainsAndTheSettlement) {
  FinishTutorial();
  // UpdateItem adds to what is held, so the difference is passed to land on exactly 250, whatever
  // the save began with. 250 hundredths read as "2.50".
  SaveManager::UpdateItem<int>(RewardType::ScratchCard, 250 - SaveManager::GetItem<int>(RewardType::ScratchCard));
  GamePanel& game = *StartRound(1)->mGamePanel;
  EXPECT_EQ(game.m_ScratchCountText->text, "2.50");
  SaveManager::UpdateItem<int>(RewardType::ScratchCard, 16);
  // The save is raised first and the gain is then rolled on the screen: 250 + 16 = 266 shows as
  // "2.66" on the button and "+0.16" beside it.
  game.RollScratchCard(16);
  Application::RunFor(1.5);
  EXPECT_EQ(game.m_ScratchCountText->text, "2.66");
  EXPECT_EQ(game.mRollScratch->mNum->text, "+0.16");
  // 266 - 266 leaves nothing held, and the count text is then switched off.
  SaveManager::UpdateItem<int>(RewardType::ScratchCard, -266);
  Application::RunFor(1.5);
  EXPECT_FALSE(game.m_ScratchCountText->gameObject()->activeSelf()) << "no \"0\" on the button";

  auto* settlement = static_cast<GameSettlementPanel*>(PanelManager::ShowPanel("GameSettlementPanel"));
  ASSERT_TRUE(settlement);
  settlement->settlementItems[2]->SetItem(RewardType::ScratchCard, 16);
  Application::RunFor(1.5);
  EXPECT_EQ(settlement->settlementItems[2]->mCount->GetRollText(), "0.16");
}

TEST_F(RoundTest, BuiltInBallAndRewardSpritesResolve) {
  // An empty name counts as unresolved before any lookup is tried.
  const auto sprite = [](const std::string& name) {
    return !name.empty() && Platform::Resources::TryLoadRaw("Sprite", name) != nullptr;
  };
  for (int t = 0; t < 5; ++t) {
    const auto row = ConfigManager::BingoBallConfig().GetBingoBallConfigData(static_cast<BingoNumType>(t));
    EXPECT_TRUE(sprite(row.ballIcon)) << "ball " << t << ": " << row.ballIcon;
  }
  const auto& rows = ConfigManager::RewardSpriteConfig().rewardSpriteConfigDatas;
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    EXPECT_TRUE(sprite(row.icon)) << row.name << ": " << row.icon;
    EXPECT_TRUE(sprite(row.displayIcon)) << row.name << ": " << row.displayIcon;
  }
}

TEST_F(RoundTest, BallNumbersTakeTheirColumnsColourDarkEnoughForTheWhiteDisc) {
  enum Hue { Blue, Red, Grey, Green, Yellow };
  const Hue hues[5] = {Blue, Red, Grey, Green, Yellow};  // B I N G O
  for (int t = 0; t < 5; ++t) {
    SCOPED_TRACE(t);
    const Platform::Color c = ConfigManager::BingoBallConfig().GetBingoBallConfigData(static_cast<BingoNumType>(t)).textColor;
    EXPECT_FLOAT_EQ(c.a, 1);
    // A weighted brightness in which green counts most: pure green gives 0.7152 and fails, pure
    // red gives 0.2126 and passes.
    EXPECT_LT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.5f) << "reads on white";
    const float top = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    switch (hues[t]) {
      // Exact comparison works because top is a copy of one of the three channels, not a computed
      // value.
      case Blue: EXPECT_EQ(top, c.b); break;
      // The green channel separates this column from the yellow one: below half of red here, above
      // half there.
      case Red: EXPECT_EQ(top, c.r); EXPECT_LT(c.g, c.r / 2); break;
      case Grey: EXPECT_LT(top - low, 0.15f); break;
      case Green: EXPECT_EQ(top, c.g); break;
      // For example (0.6, 0.45, 0.05) passes: green is above 0.3, blue is the lowest channel, red
      // is the top one, and the brightness is about 0.45.
      case Yellow: EXPECT_GT(c.g, c.r / 2); EXPECT_LT(c.b, low + 0.05f); EXPECT_EQ(top, c.r); break;
    }
  }
}

TEST_F(RoundTest, TheScratchButtonWithoutAScratchPanelLeavesTheRoundRunning) {
  FinishTutorial();
  StartRound(1);
  Application::RunUntil([] { return !GameHelper::IsPause(); }, 10);
  // The last check means something only if the round was running before the button's action.
  ASSERT_FALSE(GameHelper::IsPause());
  // The fixture's panel config has no row named ScratchPanel, so this request has no panel to
  // show.
  OpenScratchPanel();
  EXPECT_FALSE(PanelManager::IsPanelShowing("ScratchPanel"));
  EXPECT_FALSE(GameHelper::IsPause()) << "no panel to close would ever unpause it";
}
