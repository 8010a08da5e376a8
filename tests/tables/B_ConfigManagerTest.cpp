/*
 * Checks how B_ConfigManager takes table texts from the persistent data folder. The fixture points
 * that folder at a temporary one before each test, so a test writes its files first and then
 * either loads them directly or lets the component pick them up on a frame step.
 */
#include "platform/system/AppInfo.h"
#include "tables/B_ConfigManager.h"
#include "tables/TableFixture.h"

using namespace BINGO;

class LocalTableTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // The process id keeps test programs running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("b-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Csv");
    Platform::AppInfo::SetPersistentDataPath(folder);
  }
  void TearDown() override {
    Platform::AppInfo::SetPersistentDataPath({});
    std::filesystem::remove_all(folder);
    TableTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  std::filesystem::path folder;
};

TEST_F(LocalTableTest, LoadTableReadsOnlyInsideTheDataFolder) {
  Write("t.csv", "a,b\n");
  EXPECT_EQ(B_ConfigManager::LoadTable("t.csv"), "a,b\n");
  EXPECT_EQ(B_ConfigManager::LoadTable("missing.csv"), "");
  EXPECT_EQ(B_ConfigManager::LoadTable("../t.csv"), "");
  // An absolute path is refused even though it names the very file that loaded above.
  EXPECT_EQ(B_ConfigManager::LoadTable((folder / "t.csv").string()), "");
}

TEST_F(LocalTableTest, TheLocalNormalWheelTextAppliesOnTheFirstFrame) {
  Write("Csv/NormalWheelConfig.csv", "name,kind,range\r\nLocal,Cash,5~6\r\n");
  Platform::GameObject::Create("B")->AddComponent<B_ConfigManager>();
  // The component is added after the file is written, and one step is enough for the text to
  // replace the first wheel row.
  Platform::Application::Step(1);
  EXPECT_EQ(B_ConfigManager::NormalWheelConfig().wheelConfigDatas[0].name, "Local");
  EXPECT_EQ(ConfigManager::NormalWheelConfig().wheelConfigDatas[0].rewardType, RewardType::Cash);
}
