// The press feedback on the real screens: every screen template installs it, every button of a
// shown screen gets it, and taps still land while buttons squash and spark.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScreensFixture.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/ParticleSystem.h"
#include "screens/SettingPanel.h"
#include "widgets/SimpleButtonAni.h"

namespace fs = std::filesystem;
using V_Module::SimpleButtonAni;

namespace {

// A missing, empty or malformed file makes parse throw, which ends the calling test as a failure.
// Callers that accept a missing file must check for it first.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// Looks at the root's own component list and not at its children. A layout without a "components"
// entry counts as an empty list and gives false.
bool RootHas(const nlohmann::json& layout, const std::string& component) {
  for (const auto& c : layout.value("components", nlohmann::json::array()))
    if (c.value("component", "") == component) return true;
  return false;
}

}  // namespace

TEST(ScreenTemplates, EveryScreenTemplateInstallsTheButtonFeedback) {
  const fs::path content = fs::path(BINGO_SOURCE_DIR) / "content";
  const nlohmann::json config = ReadJson(content / "data/PanelConfig.json");
  int checked = 0;
  // The config is const, so indexing cannot add a missing key: "panelDatas" and each row's
  // "template" have to be there.
  for (const auto& row : config["panelDatas"]) {
    const fs::path file = content / "layouts" / (row["template"].get<std::string>() + ".json");
    if (!fs::exists(file)) continue;  // a screen not built yet
    EXPECT_TRUE(RootHas(ReadJson(file), "PanelAddButtonAni")) << file.filename();
    ++checked;
  }
  // Skipped screens are not counted, so at least 21 layouts must really have been read.
  EXPECT_GT(checked, 20);
}

TEST_F(ScreensTest, EveryButtonOfAShownScreenGetsTheFeedbackAndTapsStillLand) {
  FinishTutorial();
  auto* home = Show<BINGO::Panel>("HomePanel");
  auto* settings = Show<BINGO::SettingPanel>("SettingPanel");
  ASSERT_TRUE(home && settings);
  Platform::Application::RunFor(0.6);
  for (auto* panel : {static_cast<BINGO::Panel*>(home), static_cast<BINGO::Panel*>(settings)})
    for (auto* button : panel->gameObject()->GetComponentsInChildren<Platform::Button>(true))
      EXPECT_NE(button->gameObject()->GetComponent<SimpleButtonAni>(), nullptr) << button->gameObject()->HierarchyPath();
  // The loop above asks just that the component is there. This button has it as well, but switched
  // off, so that two animations do not both write its scale.
  auto* flyBox = home->gameObject()->Find("FlyBox")->GetComponent<SimpleButtonAni>();
  EXPECT_FALSE(flyBox->enabled()) << "the flying box animates its own scale";

  auto* music = settings->m_MusicButton->gameObject();
  // Two taps flip the setting twice, for example on, off, on, so it must end as it began. If one
  // of them were lost, it would end the other way round.
  const bool on = BINGO::SaveManager::IsMusicOn();
  ASSERT_TRUE(Platform::Input::Click(music));
  // A few steps only, so the scale is read in mid-animation. Before the tap and after the
  // animation it is 1, and the check would fail.
  Platform::Application::Step(6);
  EXPECT_NE(music->transform().localScale, (Platform::Vector2{1, 1})) << "it squashes";
  ASSERT_TRUE(Platform::Input::Click(music)) << "a second tap while it squashes";
  EXPECT_EQ(BINGO::SaveManager::IsMusicOn(), on);

  // The effect is asked of the class and not of a button, and it is read after the taps that
  // should have started it.
  auto* fx = SimpleButtonAni::ClickFX();
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_FALSE(fx->raycastTarget) << "the sparks never take a tap";
  EXPECT_EQ(Platform::Canvas::SortingCanvasOf(fx->gameObject())->sortingLayerName, "OverLayer");
  Platform::Application::RunFor(1);
  // The comparison is exact, so the animation has to finish on 1 itself and not merely come close
  // to it.
  EXPECT_EQ(music->transform().localScale, (Platform::Vector2{1, 1}));
}
