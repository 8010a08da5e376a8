// The shipped panel table against the code: each record names a panel of the PanelName list
// or a screen a feature bundle downloads, its template exists (a layout, a downloaded
// template, or a screen the flow check knows as not built yet), and each registered type
// reads back under its own name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/AppRegistration.h"
#include "app/autoplay/FlowCheck.h"
#include "platform/engine/Component.h"
#include "platform/templates/ComponentRegistry.h"
#include "screens/panels/PanelName.h"
#include "support/GameHarness.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(BINGO_SOURCE_DIR) / "content";

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return nlohmann::json::parse(in);
}

// Templates the feature bundles bring when they are downloaded.
std::set<std::string> DownloadedTemplates() {
  std::set<std::string> names;
  const auto bundles = ReadJson(kContent / "bundles.json");
  for (const auto& bundle : bundles.at("bundles"))
    for (const auto& name : bundle.value("templates", nlohmann::json::array())) names.insert(name.get<std::string>());
  return names;
}

bool IsPanelName(const std::string& name) {
  const auto names = BINGO::PanelName::GetPanelNames();
  return std::find(names.begin(), names.end(), name) != names.end();
}

class PanelTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::StartEngine();
    App::RegisterAll();
  }
  void TearDown() override { TestSupport::StopEngine(); }
};

TEST_F(PanelTableTest, EveryRecordNamesAKnownScreenWithATemplate) {
  const auto downloaded = DownloadedTemplates();
  const auto& notBuilt = App::FlowCheck::NotBuiltYet();
  std::set<std::string> recorded;
  const auto table = ReadJson(kContent / "data/PanelConfig.json");
  for (const auto& record : table.at("panelDatas")) {
    const auto name = record.at("panelName").get<std::string>();
    const auto layout = record.at("template").get<std::string>();
    recorded.insert(name);
    EXPECT_TRUE(IsPanelName(name) || downloaded.count(name)) << name << ": neither a panel name nor a downloaded screen";
    const bool laidOut = std::filesystem::exists(kContent / "layouts" / (layout + ".json"));
    EXPECT_TRUE(laidOut || downloaded.count(layout) || notBuilt.count(name))
        << name << ": no template \"" << layout << "\", and the screen is not listed as not built yet";
    if (laidOut) {
      EXPECT_TRUE(Platform::ComponentRegistry::Contains(name)) << name << ": laid out but not registered";
      EXPECT_FALSE(notBuilt.count(name)) << name << ": built, still listed as not built yet";
    }
  }
  for (const auto name : BINGO::PanelName::GetPanelNames())
    EXPECT_TRUE(recorded.count(std::string(name))) << name << ": a panel name without a record";
}

TEST_F(PanelTableTest, EveryRegisteredTypeIsMadeUnderItsOwnName) {
  const auto names = Platform::ComponentRegistry::Names();
  EXPECT_GT(names.size(), 80u);
  for (const auto& name : names) {
    const auto component = Platform::ComponentRegistry::Create(name);
    ASSERT_TRUE(component) << name;
    EXPECT_EQ(component->TypeName(), name);
  }
}

}  // namespace
