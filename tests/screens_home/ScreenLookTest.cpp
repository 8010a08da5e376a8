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
#include "support/DrawOnDemand.h"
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

struct Measure {
  bool drawn = false;  // the text changed any pixel
  double ratio = 0;
};

// A text's shadow or outline is a child text of the same string: it is read with its text.
bool IsTwin(const Platform::Text& text) {
  const Platform::GameObject* parent = text.gameObject()->parent();
  const Platform::Text* above = parent ? parent->GetComponent<Platform::Text>() : nullptr;
  return above && above->text == text.text;
}

// The whole frame as rendered, row by row.
struct Frame {
  int width = 0, height = 0;
  std::vector<Color> px;
  static Frame Grab() {
    UIRenderer::RenderNow();
    Frame f;
    const Platform::Vector2 size = UIRenderer::outputSize();
    f.width = static_cast<int>(size.x), f.height = static_cast<int>(size.y);
    f.px.reserve(static_cast<size_t>(f.width) * f.height);
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) f.px.push_back(UIRenderer::ReadPixel(x, y));
    return f;
  }
  const Color& at(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};

// The glyph pixels are those in the text's box that the screen's texts change; the strongest
// third of them is the ink, the same pixels without the texts are its background.
Measure MeasureText(const Platform::Text& text, const Frame& with, const Frame& without) {
  const Box box = ScreenBox(text);
  if (box.x1 - box.x0 < 2 || box.y1 - box.y0 < 2) return {};
  std::vector<std::pair<double, std::pair<int, int>>> changed;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      const double d = Look::Distance(with.at(x, y), without.at(x, y));
      if (d > 0.08) changed.push_back({d, {x, y}});
    }
  if (changed.size() < 6) return {};
  std::sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  changed.resize(std::max<size_t>(3, changed.size() / 3));
  double ink = 0, back = 0;
  for (const auto& [d, p] : changed) {
    ink += Look::Luminance(with.at(p.first, p.second));
    back += Look::Luminance(without.at(p.first, p.second));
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
  const TestSupport::DrawOnDemand drawOnDemand;  // only the frames measured are drawn
  auto config = Platform::Resources::Load<BINGO::PanelConfig>("data/PanelConfig");
  ASSERT_TRUE(config);
  int measured = 0;
  std::vector<std::string> faint;
  for (const auto& data : config->panelDatas) {
    if (data.panelName == "LaunchFailureScreen") continue;
    BINGO::Panel* panel = BINGO::PanelManager::ShowPanel(data.panelName);
    if (!panel) continue;
    Platform::Application::RunFor(1.5);  // the show animation ends
    if (!BINGO::PanelManager::IsPanelShowing(panel)) continue;
    // The round's start banner dims the game screen for a moment; the screen is read as played.
    if (auto* game = panel->gameObject()->GetComponent<BINGO::GamePanel>(); game && game->mGameTipMask)
      game->mGameTipMask->SetActive(false);
    if (lookDir) UIRenderer::SaveScreenshot(std::string(lookDir) + "/" + data.panelName + suffix + ".png");
    const std::vector<Platform::Text*> texts = panel->gameObject()->GetComponentsInChildren<Platform::Text>();
    const Frame with = Frame::Grab();
    std::vector<Color> kept;
    for (Platform::Text* t : texts) kept.push_back(t->color), t->color.a = 0;
    const Frame without = Frame::Grab();
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->color = kept[i];
    for (Platform::Text* text : texts) {
      if (text->text.empty() || text->color.a < 0.2f || IsTwin(*text)) continue;
      const Measure m = MeasureText(*text, with, without);
      if (!m.drawn) continue;
      ++measured;
      if (m.ratio < 4.5)
        faint.push_back(data.panelName + ": " + PathOf(text->gameObject()) + " \"" + text->text.substr(0, 30) +
                        "\" " + std::to_string(m.ratio).substr(0, 4) + ":1");
    }
    BINGO::PanelManager::HidePanel(panel);
    Platform::Application::RunFor(0.5);
  }
  EXPECT_GE(measured, 100) << "texts measured on the screens";
  std::string list;
  for (const auto& f : faint) list += "\n  " + f;
  EXPECT_TRUE(faint.empty()) << faint.size() << " texts below 4.5:1:" << list;
}
