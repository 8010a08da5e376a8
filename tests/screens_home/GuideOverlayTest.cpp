// The tutorial's dark overlay around its hole, rendered headless: wherever the hole sits, no
// row of pixels beside it comes out darker or lighter than the overlay (a seam).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ScreensFixture.h"
#include "bingo/guide/GuideMask.h"
#include "platform/ui/UIRenderer.h"
#include "support/DrawOnDemand.h"

TEST_F(ScreensTest, TheGuideOverlayHasNoSeamBesideItsHole) {
  using Platform::UIRenderer;
  ASSERT_TRUE(UIRenderer::CreateOffscreen(540, 960));
  const TestSupport::DrawOnDemand drawOnDemand;
  auto* panel = BINGO::PanelManager::ShowPanel("GuidePanel");
  ASSERT_TRUE(panel);
  Platform::Application::Step(60);
  auto masks = panel->gameObject()->GetComponentsInChildren<BINGO::GuideMask>();
  ASSERT_FALSE(masks.empty());
  const auto level = [](int x, int y) {
    const Platform::Color c = UIRenderer::ReadPixel(x, y);
    return c.r + c.g + c.b;
  };
  // Holes whose edges fall inside pixel rows and columns.
  for (float y : {-437.3f, -371.7f, 123.4f}) {
    masks[0]->SetMaskRect({101.3f, y}, {151.7f, 133.3f});
    UIRenderer::RenderNow();
    for (int x : {20, 520}) {  // beside the hole, in the overlay from top to bottom
      const float overlay = level(x, 5);
      for (int row = 5; row < 955; ++row)
        ASSERT_NEAR(level(x, row), overlay, 0.04f) << "a seam at row " << row << " (hole at y " << y << ")";
    }
  }
}
