/*
 * Checks how ConfigManager::SetData routes a text to a table by name and what remains when the
 * text is refused or breaks off. The tests change the shared tables through ConfigManager and read
 * them back through its accessors, while holder shows which names exist. The shipped texts are run
 * through the same path.
 */
#include "tables/TableFixture.h"
#include "tables/TableError.h"

using namespace BINGO;

TEST_F(TableTest, RoutesByNameWithoutTheFieldPrefix) {
  const std::string text = "name,kind,range\nSpinA,Gold,1~2\n";
  // None of these three calls may change the table: the first name has the field's m, the second a
  // suffix, and the third text is empty. Row 0 therefore still holds iPhone14.
  ConfigManager::SetData("mNormalWheelConfig", text);
  ConfigManager::SetData("NormalWheelConfig_A", text);
  ConfigManager::SetData("NormalWheelConfig", "");
  EXPECT_EQ(ConfigManager::NormalWheelConfig().wheelConfigDatas[0].name, "iPhone14");

  ConfigManager::SetData("NormalWheelConfig", text);
  EXPECT_EQ(ConfigManager::NormalWheelConfig().wheelConfigDatas[0].name, "SpinA");
  EXPECT_EQ(ConfigManager::NormalWheelConfig().wheelConfigDatas[0].rewardType, RewardType::Gold);
  EXPECT_NE(ConfigManager::CashWheelConfig().wheelConfigDatas[0].name, "SpinA");
  EXPECT_EQ(holder->fieldDic().size(), 23u);
}

TEST_F(TableTest, TablesWithoutTextUpdatesIgnoreTexts) {
  const auto before = ConfigManager::RewardConfig().rewardConfigDatas.size();
  ConfigManager::SetData("RewardConfig", "h\nx,y,z\n");
  EXPECT_EQ(ConfigManager::RewardConfig().rewardConfigDatas.size(), before);
}

TEST_F(TableTest, EveryShippedTableTextApplies) {
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content" / "tables")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string name = entry.path().stem().string();
    // Stops at a file whose name matches no table, which the update below might not reveal.
    ASSERT_TRUE(holder->fieldDic().count(name)) << name;
    EXPECT_NO_THROW(ConfigManager::SetData(name, text.str())) << name;
  }
  EXPECT_EQ(ConfigManager::UnlockConfig().GetUnlockCount("cashopen"), 4500);
  EXPECT_EQ(ConfigManager::CashWithDrawConfig().cashWithDrawConfigDatas[0]->cashTasks.size(), 4u);
}

TEST_F(TableTest, ReplacingUpdatesKeepTheRowsReadBeforeABadCell) {
  auto& games = ConfigManager::BingoGameConfig();
  // The old rows are gone before parsing starts, so only One remains: the x in row Two throws, and
  // Four is never reached.
  EXPECT_THROW(ConfigManager::SetData("BingoGameConfig", "h\nOne,1,15\nTwo,2,x\nFour,4,60\n"), TableError);
  ASSERT_EQ(games.bingoGameDatas.size(), 1u);
  EXPECT_EQ(games.GetNeedCard(1), 15);
  // A row with too few cells throws as well.
  EXPECT_THROW(ConfigManager::SetData("UnlockConfig", "h\npuzzleopen\n"), TableError);
}
