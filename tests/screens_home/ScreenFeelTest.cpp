// The feel of the real screens: every screen template installs the press feedback, every button
// of a shown screen gets it and taps still land while buttons squash and spark; the lights of the
// templates are whole.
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
#include "widgets/BezierMove.h"
#include "widgets/NeonLight.h"
#include "widgets/SimpleButtonAni.h"
#include "widgets/StarsBlink.h"

namespace fs = std::filesystem;
using V_Module::SimpleButtonAni;

namespace {

// A file that is missing or malformed makes parse throw, which fails the calling test; callers
// check for existence first where a file may be absent.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// Looks at the root's own component list only, so a component on a child object does not count. A
// layout without a list gives false, as does an entry without a name.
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
  for (const auto& row : config["panelDatas"]) {
    const fs::path file = content / "layouts" / (row["template"].get<std::string>() + ".json");
    if (!fs::exists(file)) continue;  // a screen not built yet
    EXPECT_TRUE(RootHas(ReadJson(file), "PanelAddButtonAni")) << file.filename();
    ++checked;
  }
  // Rows whose template has no file are skipped, so the loop alone could pass after checking next
  // to nothing. This floor keeps the test meaningful.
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
  // The flying box does carry the component, which is why the loop above accepts it, but switched
  // off: two animations would otherwise write the same scale.
  auto* flyBox = home->gameObject()->Find("FlyBox")->GetComponent<SimpleButtonAni>();
  EXPECT_FALSE(flyBox->enabled()) << "the flying box animates its own scale";

  auto* music = settings->m_MusicButton->gameObject();
  const bool on = BINGO::SaveManager::IsMusicOn();
  ASSERT_TRUE(Platform::Input::Click(music));
  // Six frames land the reading in the middle of the squash. The last line of the test, a second
  // later, expects the scale back at rest.
  Platform::Application::Step(6);
  EXPECT_NE(music->transform().localScale, (Platform::Vector2{1, 1})) << "it squashes";
  ASSERT_TRUE(Platform::Input::Click(music)) << "a second tap while it squashes";
  // Each tap that lands flips the setting, so two of them restore the first value. A second tap
  // lost to the squash would leave it flipped.
  EXPECT_EQ(BINGO::SaveManager::IsMusicOn(), on);

  auto* fx = SimpleButtonAni::ClickFX();
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_FALSE(fx->raycastTarget) << "the sparks never take a tap";
  EXPECT_EQ(Platform::Canvas::SortingCanvasOf(fx->gameObject())->sortingLayerName, "OverLayer");
  Platform::Application::RunFor(1);
  EXPECT_EQ(music->transform().localScale, (Platform::Vector2{1, 1}));
}

TEST_F(ScreensTest, TheLitScreensHaveEveryBulbLitInTurnAndTheirStarsAndSparkle) {
  FinishTutorial();
  struct Case {
    const char* panel;
    size_t bulbs, stars;
  };
  // Bulb and star counts belong to the templates: adding or removing a bulb in a layout means
  // changing its number here too.
  for (const Case& c : {Case{"HomePanel", 32, 7}, Case{"AwardBigWinPanel", 44, 6}, Case{"RewardItemPanel", 48, 6}}) {
    auto* panel = Show<BINGO::Panel>(c.panel);
    ASSERT_TRUE(panel) << c.panel;
    auto* neon = panel->gameObject()->GetComponentInChildren<V_Module::NeonLight>();
    ASSERT_TRUE(neon) << c.panel;
    EXPECT_EQ(neon->allNeon.size(), c.bulbs) << c.panel << ": every bulb has its light";
    // Counts the lights whose object is active; each true adds one.
    auto lit = [&] {
      size_t n = 0;
      for (auto& light : neon->allNeon) n += light->activeSelf();
      return n;
    };
    // Half of the bulbs are lit at a time, 16 of the 32 on the home screen.
    EXPECT_EQ(lit(), c.bulbs / 2) << c.panel;
    EXPECT_TRUE(neon->allNeon[0]->activeSelf());
    // After this wait the number lit is the same but the first bulb is dark, so the light has
    // passed to other bulbs and has not simply gone out.
    Platform::Application::RunFor(0.31);
    EXPECT_EQ(lit(), c.bulbs / 2) << c.panel;
    EXPECT_FALSE(neon->allNeon[0]->activeSelf()) << c.panel << ": the chase moved on";
    auto* stars = panel->gameObject()->GetComponentInChildren<V_Module::StarsBlink>();
    ASSERT_TRUE(stars) << c.panel;
    EXPECT_EQ(stars->items.size(), c.stars) << c.panel;
  }
  // This screen was shown in the loop's second round; PanelManager still returns it after another
  // has been shown.
  auto* sparkle = BINGO::PanelManager::GetPanel("AwardBigWinPanel")->gameObject()->GetComponentInChildren<V_Module::BezierMove>();
  ASSERT_TRUE(sparkle);
  EXPECT_EQ(sparkle->path.segments, 2);
  EXPECT_EQ(sparkle->path.pathPoints.size(), 51u);
  // Read last, so that it covers the log lines of all three screens.
  EXPECT_FALSE(Logged("has no light"));
}
