// Every screen of the panel table, rendered headless: each visible text reads against what is
// drawn behind it (contrast of at least 4.5:1), measured on the rendered pixels. With
// BINGO_LOOK_DIR set, the pictures are also written there for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "basics/AccessibilityOptions.h"
#include "bingo/GamePanel.h"
#include "support/PixelColour.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"
#include "screens/panels/PanelConfig.h"

namespace {

using Platform::Color;
using Platform::UIRenderer;

struct Box {
  int x0, y0, x1, y1;
};

Box ScreenBox(const Platform::Text& text) {
  const auto corners = text.transform().GetWorldCorners();
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& c : corners) {
    const Platform::Vector2 s = UIRenderer::CanvasToScreen(c);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  const Platform::Vector2 out = UIRenderer::outputSize();
  return {std::max(0, static_cast<int>(x0)), std::max(0, static_cast<int>(y0)),
          std::min(static_cast<int>(out.x), static_cast<int>(std::ceil(x1))),
          std::min(static_cast<int>(out.y), static_cast<int>(std::ceil(y1)))};
}

std::vector<Color> Grab(const Box& b) {
  std::vector<Color> px;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) px.push_back(UIRenderer::ReadPixel(x, y));
  return px;
}

struct Measure {
  bool drawn = false;  // the text changed any pixel
  double ratio = 0;
};

// A text's shadow or outline is a child text of the same string; it comes and goes with it.
std::vector<Platform::Text*> TwinsOf(Platform::Text& text) {
  std::vector<Platform::Text*> twins{&text};
  for (Platform::Text* t : text.gameObject()->GetComponentsInChildren<Platform::Text>())
    if (t != &text && t->text == text.text) twins.push_back(t);
  return twins;
}

bool IsTwin(const Platform::Text& text) {
  const Platform::GameObject* parent = text.gameObject()->parent();
  const Platform::Text* above = parent ? parent->GetComponent<Platform::Text>() : nullptr;
  return above && above->text == text.text;
}

// The glyph pixels are those the text changes; the strongest third of them is the ink, the
// same pixels without the text are its background.
Measure MeasureText(Platform::Text& text) {
  const Box box = ScreenBox(text);
  if (box.x1 - box.x0 < 2 || box.y1 - box.y0 < 2) return {};
  UIRenderer::RenderNow();
  const std::vector<Color> with = Grab(box);
  std::vector<std::pair<Platform::Text*, Color>> kept;
  for (Platform::Text* t : TwinsOf(text)) {
    kept.push_back({t, t->color});
    t->color.a = 0;
  }
  UIRenderer::RenderNow();
  const std::vector<Color> without = Grab(box);
  for (auto& [t, c] : kept) t->color = c;
  std::vector<std::pair<double, size_t>> changed;
  for (size_t i = 0; i < with.size(); ++i) {
    const double d = Look::Distance(with[i], without[i]);
    if (d > 0.08) changed.push_back({d, i});
  }
  if (changed.size() < 6) return {};
  std::sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  changed.resize(std::max<size_t>(3, changed.size() / 3));
  double ink = 0, back = 0;
  for (const auto& [d, i] : changed) {
    ink += Look::Luminance(with[i]);
    back += Look::Luminance(without[i]);
  }
  ink /= changed.size();
  back /= changed.size();
  return {true, Look::ContrastRatio(ink, back)};
}

std::string PathOf(const Platform::GameObject* o) {
  std::string path = o->name();
  for (auto* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace

// Off: the shipped look; on: colour shapes, large numbers and reduced motion as a player sets them.
class ScreenLookTest : public ScreensTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(AccessibilityOptions, ScreenLookTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_P(ScreenLookTest, EveryTextOnEveryScreenReadsAgainstItsBackground) {
  const char* lookDir = std::getenv("BINGO_LOOK_DIR");
  const std::string suffix = GetParam() ? "-options" : "";
  for (auto option : {BINGO::AccessibilityOption::ColourCues, BINGO::AccessibilityOption::LargeNumbers,
                      BINGO::AccessibilityOption::ReducedMotion})
    BINGO::AccessibilityOptions::Set(option, GetParam());
  FinishTutorial();
  ASSERT_TRUE(UIRenderer::CreateOffscreen(540, 960));
  auto config = Platform::Resources::Load<BINGO::PanelConfig>("data/PanelConfig");
  ASSERT_TRUE(config);
  int measured = 0;
  std::vector<std::string> faint;
  for (const auto& data : config->panelDatas) {
    if (data.panelName == "LaunchFailureScreen") continue;
    BINGO::Panel* panel = BINGO::PanelManager::ShowPanel(data.panelName);
    if (!panel) continue;
    Platform::Application::Step(150);
    if (!BINGO::PanelManager::IsPanelShowing(panel)) continue;
    // The round's start banner dims the game screen for a moment; the screen is read as played.
    if (auto* game = panel->gameObject()->GetComponent<BINGO::GamePanel>(); game && game->mGameTipMask)
      game->mGameTipMask->SetActive(false);
    if (lookDir) UIRenderer::SaveScreenshot(std::string(lookDir) + "/" + data.panelName + suffix + ".png");
    for (Platform::Text* text : panel->gameObject()->GetComponentsInChildren<Platform::Text>()) {
      if (text->text.empty() || text->color.a < 0.2f || IsTwin(*text)) continue;
      const Measure m = MeasureText(*text);
      if (!m.drawn) continue;
      ++measured;
      if (m.ratio < 4.5)
        faint.push_back(data.panelName + ": " + PathOf(text->gameObject()) + " \"" + text->text.substr(0, 30) +
                        "\" " + std::to_string(m.ratio).substr(0, 4) + ":1");
    }
    BINGO::PanelManager::HidePanel(panel);
    Platform::Application::Step(60);
  }
  EXPECT_GE(measured, 100) << "texts measured on the screens";
  std::string list;
  for (const auto& f : faint) list += "\n  " + f;
  EXPECT_TRUE(faint.empty()) << faint.size() << " texts below 4.5:1:" << list;
}
