/*
 * Checks the smaller game tables: how each one reads its rows and what its lookups give when
 * nothing matches. Most tests fill a local table with SetData or by assigning rows, so the
 * expected numbers can be read beside the input. Others use the built-in tables through
 * ConfigManager. Lookups mostly answer with an empty record or a default, and the few that throw
 * TableError are tested next to them.
 */
#include "tables/TableFixture.h"
#include "tables/TableError.h"

using namespace BINGO;

TEST_F(TableTest, NeedCardFallsBackToSeventeenACard) {
  BingoGameConfig games;
  EXPECT_EQ(games.GetNeedCard(1), 17);
  // The carriage return after 27 must not spoil the number. There is no row for four cards, so
  // that count falls back to 4 * 17 = 68.
  games.SetData({{"One", "1", "15"}, {"Two", "2", "27\r"}});
  EXPECT_EQ(games.GetNeedCard(2), 27);
  EXPECT_EQ(games.GetNeedCard(4), 68);
  // The result is the row's index, and the name asked for is trimmed before it is compared.
  EXPECT_EQ(games.GetIndexByName(" Two "), 1);
  EXPECT_EQ(games.GetIndexByName("Three"), -1);
}

TEST_F(TableTest, UnlockCountIsInCentsAndMatchesTrimmedNames) {
  UnlockConfig unlocks;
  // The text gives whole units and the lookup returns hundredths: 5 becomes 500.
  unlocks.SetData({{"cashopen", "5"}});
  EXPECT_EQ(unlocks.GetUnlockCount("cashopen"), 500);
  unlocks.SetData({{" cashopen ", "5"}});
  EXPECT_EQ(unlocks.GetUnlockCount("cashopen"), 500);
  // SetData replaces the rows, so cashopen is gone and its count is 0.
  unlocks.SetData({{"puzzleopen", "2"}});
  EXPECT_EQ(unlocks.GetUnlockCount("cashopen"), 0);
}

TEST_F(TableTest, DailyTasksSkipBadCountsAndSortAscending) {
  DailyTaskConfig tasks;
  // t3 is dropped because x is no number. The other two are ordered by count, not by their place
  // in the text.
  tasks.SetData({{"t1", "3"}, {"t2", "1"}, {"t3", "x"}});
  const auto rows = tasks.DailyTaskDatas();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "t2");
  EXPECT_EQ(rows[1].name, "t1");
  EXPECT_EQ(rows[1].needPlayBingoTime, 3);
}

TEST_F(TableTest, TileRewardTextRebuildsOneRowPerRange) {
  // A copy, so SetData leaves the shared table alone.
  BingoTileRewardConfig tiles = ConfigManager::BingoTileRewardConfig();
  // Ranges are split at #, and the trailing # adds none: two Gold rows, one Cash and one Nope make
  // four. A row's name is its kind plus the range's index, hence Gold1 for 30~50.
  tiles.SetData({{"1", "Gold", "-", "10~20#30~50#"}, {"2", "Cash", "-", "7"}, {"3", "Nope", "-", "1~x"}});
  ASSERT_EQ(tiles.bingoTileRewardConfigDatas.size(), 4u);
  const auto& gold1 = tiles.bingoTileRewardConfigDatas[1];
  EXPECT_EQ(gold1.name, "Gold1");
  EXPECT_EQ(gold1.countClamp, (Vector2Int{30, 50}));
  EXPECT_EQ(gold1.weight, 100);
  EXPECT_EQ(gold1.rewardType, RewardType::Gold);
  EXPECT_EQ(tiles.bingoTileRewardConfigDatas[2].countClamp, (Vector2Int{7, 7}));
  // An unknown kind and a bad range still produce a row, with Null and 0~0, where other tables
  // skip it.
  const auto& bad = tiles.bingoTileRewardConfigDatas[3];
  EXPECT_EQ(bad.name, "Nope0");
  EXPECT_EQ(bad.rewardType, RewardType::Null);
  EXPECT_EQ(bad.countClamp, (Vector2Int{0, 0}));
}

TEST_F(TableTest, TileRewardDrawNeverPicksWeightZeroOrAnotherKind) {
  BingoTileRewardConfig tiles;
  // Only c can be drawn for Gold: a has weight 0 and b is Cash. The draw is random, so it is
  // repeated 50 times.
  tiles.bingoTileRewardConfigDatas = {{"a", RewardType::Gold, {1, 2}, 0},
                                      {"b", RewardType::Cash, {1, 2}, 50},
                                      {"c", RewardType::Gold, {1, 2}, 5}};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(tiles.GetRandomReward(RewardType::Gold).name, "c");
  EXPECT_EQ(tiles.GetRandomReward(RewardType::ScratchCard).name, "");
}

TEST_F(TableTest, BubbleAndCashBubbleUpdatesMatchRowsByName) {
  auto& bubbles = ConfigManager::MainRandomBubbleConfig();
  // A single number sets both ends, so Gold becomes 500~500. The bad range 2~x leaves Amazon at
  // its built-in 1~4.
  bubbles.SetData({{"1", "Gold", "-", "500"}, {"2", "Amazon", "-", "2~x"}});
  EXPECT_EQ(bubbles.GetMainRandomBubbleData(RewardType::Gold).rewardCount, (FloatPair{500, 500}));
  EXPECT_EQ(bubbles.GetMainRandomBubbleData(RewardType::Amazon).rewardCount, (FloatPair{1, 4}));
  EXPECT_EQ(bubbles.GetMainRandomBubbleData(RewardType::Cash).name, "");

  CashBubbleConfig cash;
  cash.configs = {CashButtleData("A", {1, 2}), CashButtleData("B", {3, 4})};
  EXPECT_EQ(cash.configs[0].RewardType, RewardType::Cash);
  // Rows are matched by name although the text has them in another order. A keeps 1~2: its first
  // text row has no range, and the later 50~60 for the same name is not used.
  cash.SetData({{"B", "Cash", "10~20"}, {"A", "Cash", "5"}, {"A", "Cash", "50~60"}});
  EXPECT_EQ(cash.configs[1].Clamp, (Vector2Int{10, 20}));
  EXPECT_EQ(cash.GetFirstClamp(), (Vector2Int{1, 2}));
  EXPECT_THROW(CashBubbleConfig().GetFirstClamp(), TableError);
}

TEST_F(TableTest, LookupsFallBackToTheEmptyRecord) {
  EXPECT_EQ(ConfigManager::BingoBallConfig().GetBingoBallConfigData(BingoNumType::O).ballIcon, "Sprites/bingo/Ball_O");
  BingoBallConfig noBalls;
  EXPECT_EQ(noBalls.GetBingoBallConfigData(BingoNumType::B).name, "");
  EXPECT_EQ(ConfigManager::BingoExtraBonusConfig().GetBingoExtraBonus(3, BingoExtraRewardType::Box).count, 0);
  // A kind without a sprite gives an empty path, whereas GetStepClamp_3 below throws for the same
  // kind.
  EXPECT_EQ(ConfigManager::RewardSpriteConfig().GetRewardSprite(RewardType::_), "");
  EXPECT_EQ(ConfigManager::RewardSpriteConfig().GetRewardSprite(RewardType::Gold), "Sprites/bingo/IconGold");
  EXPECT_EQ(ConfigManager::RewardConfig().GetBingoCardReward(), 50);
  EXPECT_EQ(RewardConfig::GetStepClamp_3(RewardType::iPhone14).x, 70);
  EXPECT_THROW(RewardConfig::GetStepClamp_3(RewardType::_), TableError);
}

TEST_F(TableTest, DisclaimerWindowIsTenDays) {
  DisclaimerConfig disclaimer;
  const auto now = Platform::Clock::Now();
  // One second past ten days closes the window. A start nine days ago is still inside it, and a
  // start that is no date counts as open.
  disclaimer.startTime = now.AddDays(-10).AddSeconds(-1).ToString();
  EXPECT_FALSE(disclaimer.GetIsShowDisclaimer());
  disclaimer.startTime = now.AddDays(-9).ToString();
  EXPECT_TRUE(disclaimer.GetIsShowDisclaimer());
  disclaimer.startTime = "not a date";
  EXPECT_TRUE(disclaimer.GetIsShowDisclaimer());
}
