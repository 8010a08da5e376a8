/*
 * Feeds CSV texts to the cash-out table loader and checks which rows reach the table and which are
 * refused. SetUp points the loader at a table owned by the fixture, and each test calls
 * Initialize, which sorts the rows into that table's cash and gold lists. The last test loads the
 * shipped file the same way and compares it with the built-in tables the base fixture bound to
 * ConfigManager.
 */
#include "tables/CashWithDrawConfigCsv.h"
#include "tables/TableError.h"
#include "tables/TableFixture.h"

using namespace BINGO;

class WithdrawCsvTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    auto* object = Platform::GameObject::Create("Csv", Platform::GameObject::StagingArea());
    csv = object->AddComponent<CashWithDrawConfigCsv>();
    // Both fields are set while the object is still in the staging area, so they are in place by
    // the time it enters the scene.
    csv->resourcePath = "nowhere/CashoutCSV.csv";
    csv->config = &table;
    object->SetParent(nullptr);
  }
  CashWithDrawConfig table;
  CashWithDrawConfigCsv* csv = nullptr;
};

TEST_F(WithdrawCsvTest, HeaderTwoLinesBelowTheLastStartLine) {
  // This row must be gone after the load, because Initialize replaces the table's content instead
  // of adding to it.
  table.Add(std::make_shared<CashWithDrawConfigData>());
  // The last line with "start" is the second, so the fourth is the header. Its two Tasks columns
  // give each row two tasks. The blank line and the row with an empty name are dropped, and the
  // cell beyond the header's columns does no harm.
  csv->Initialize(
      "ignored start\nstart here\n# comment\nname,cashTaskLevel,cashType,cashCount,Tasks,Tasks\r\n"
      "L1,Cash100,Cash,10000,10001|30|0|0,10002|15|3|1.5\r\n"
      "\n"
      ",skipped,Cash,1\n"
      "G1,Gold1,Gold,500000,10001|1|2|3,10004|0|7|0,extra\n"
      "W1,W,Walmart,700,10001|1|2|3,10004|0|7|0\n"
      "B1,B,Bogus,5,10001|1|2|3,10004|0|7|0\n");
  ASSERT_EQ(table.cashWithDrawConfigDatas.size(), 3u);
  const auto& l1 = *table.cashWithDrawConfigDatas[0];
  EXPECT_EQ(l1.cashTaskLevel, "Cash100");
  EXPECT_EQ(l1.cashType, RewardType::Cash);
  EXPECT_EQ(l1.cashCount, 10000);
  ASSERT_EQ(l1.cashTasks.size(), 2u);
  EXPECT_EQ(l1.cashTasks[1].taskType, 10002);
  EXPECT_EQ(l1.cashTasks[1].subTime, 1.5f);
  EXPECT_EQ(table.cashWithDrawConfigDatas[1]->cashType, RewardType::Walmart);
  // An unknown kind does not drop the row: it is read as Null and kept among the cash rows.
  EXPECT_EQ(table.cashWithDrawConfigDatas[2]->cashType, RewardType::Null);
  ASSERT_EQ(table.goldWithDrawConfigDatas.size(), 1u);
  EXPECT_EQ(table.GetFirstGold(), 500000);
}

TEST_F(WithdrawCsvTest, WithoutAStartLineTheFirstLineIsTheHeader) {
  // The kind may also be given as a number, here 2 for Cash.
  csv->Initialize("name,cashType,cashCount\nA,2,300\n");
  ASSERT_EQ(table.cashWithDrawConfigDatas.size(), 1u);
  EXPECT_EQ(table.cashWithDrawConfigDatas[0]->cashType, RewardType::Cash);
  EXPECT_EQ(table.cashWithDrawConfigDatas[0]->cashCount, 300);
}

TEST_F(WithdrawCsvTest, AMalformedCellStopsTheLoadKeepingEarlierRows) {
  // The task cell of row B has three parts where four are needed. The error leaves row A in place
  // and row C unread.
  EXPECT_THROW(csv->Initialize("name,cashCount,Tasks\nA,1,10001|1|1|1\nB,2,10001|1|1\nC,3,10001|1|1|1\n"),
               TableError);
  ASSERT_EQ(table.cashWithDrawConfigDatas.size(), 1u);
  EXPECT_EQ(table.cashWithDrawConfigDatas[0]->name, "A");
  EXPECT_THROW(csv->Initialize("name,cashCount\nA,1\nB,lots\n"), TableError);
  // Still one row, so the second load began by emptying the table and then stopped at "lots".
  EXPECT_EQ(table.cashWithDrawConfigDatas.size(), 1u);
}

TEST_F(WithdrawCsvTest, TheShippedResourceMatchesTheBuiltInLevels) {
  std::ifstream in(SourceDir() / "content" / "builtin" / "CashoutCSV.csv");
  std::stringstream text;
  text << in.rdbuf();
  csv->Initialize(text.str());
  const auto& builtin = ConfigManager::CashWithDrawConfig();
  // The sizes are asserted, not just expected, because the loop below indexes both lists with the
  // same position.
  ASSERT_EQ(table.cashWithDrawConfigDatas.size(), builtin.cashWithDrawConfigDatas.size());
  ASSERT_EQ(table.goldWithDrawConfigDatas.size(), builtin.goldWithDrawConfigDatas.size());
  for (size_t i = 0; i < table.cashWithDrawConfigDatas.size(); ++i) {
    const auto& a = *table.cashWithDrawConfigDatas[i];
    const auto& b = *builtin.cashWithDrawConfigDatas[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.cashCount, b.cashCount);
    ASSERT_EQ(a.cashTasks.size(), b.cashTasks.size());
    for (size_t k = 0; k < a.cashTasks.size(); ++k) {
      EXPECT_EQ(a.cashTasks[k].bingoSlot, b.cashTasks[k].bingoSlot);
      EXPECT_EQ(a.cashTasks[k].cashDay, b.cashTasks[k].cashDay);
      EXPECT_EQ(a.cashTasks[k].subTime, b.cashTasks[k].subTime);
    }
  }
}
