/*
 * Scratches a cover with simulated drags and direct calls, and compares the erased fraction with
 * the values sent to the progress listener. The fixture collects each reported value in order, so
 * the tests can tell a silent change from a reported one.
 */
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScratchSurface.h"

using namespace Platform;

namespace {

class Scratch : public UiTest {
 protected:
  // A 400 x 200 cover centred at (540, 960), cells of 4 units, brush radius 20.
  void SetUp() override {
    UiTest::SetUp();
    auto* o = GameObject::Create("cover", MakeCanvas("c"));
    auto& t = o->transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.sizeDelta = {400, 200};
    t.anchoredPosition = {540, 960};
    surface = o->AddComponent<ScratchSurface>();
    surface->brushRadius = 20;
    surface->onProgress.AddListener([this](float f) { reports.push_back(f); });
  }
  ScratchSurface* surface = nullptr;
  std::vector<float> reports;
};

}  // namespace

TEST_F(Scratch, ADragErasesAStripeAndReportsTheFraction) {
  EXPECT_FLOAT_EQ(surface->erasedFraction(), 0);
  // A full-width stroke through the middle: about 400 x 40 of 400 x 200.
  Input::Drag({340, 960}, {740, 960}, 20);
  // 400 x 40 of 400 x 200 is 16000 / 80000 = 0.2. The tolerance leaves room for the brush's round
  // shape and the 4-unit cells.
  EXPECT_NEAR(surface->erasedFraction(), 0.2f, 0.02f);
  ASSERT_FALSE(reports.empty());
  EXPECT_FLOAT_EQ(reports.back(), surface->erasedFraction());
  for (size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i], reports[i - 1]) << "erasing never covers";

  // The same stroke again erases nothing new and reports nothing.
  const size_t count = reports.size();
  Input::Drag({340, 960}, {740, 960}, 20);
  EXPECT_EQ(reports.size(), count);
}

TEST_F(Scratch, StrokesOutsideTheCoverOrOnAnInactiveSurfaceEraseNothing) {
  // The cover spans y 860 to 1060, so a stroke at y 100 misses it by far.
  Input::Drag({100, 100}, {300, 100});
  EXPECT_FLOAT_EQ(surface->erasedFraction(), 0);
  surface->interactable = false;
  // The same path erases a fifth of the cover when the surface is interactable, so only the flag
  // can stop it here.
  Input::Drag({340, 960}, {740, 960});
  EXPECT_FLOAT_EQ(surface->erasedFraction(), 0);
  EXPECT_TRUE(reports.empty());
}

TEST_F(Scratch, RevealAllAndCoverAgainAtOnce) {
  surface->RevealAll();
  EXPECT_FLOAT_EQ(surface->erasedFraction(), 1);
  EXPECT_TRUE(reports.empty()) << "revealing is silent";
  // RevealAll left the listener uncalled; this call is what reports the fraction, and exactly
  // once.
  surface->RefreshProgress();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FLOAT_EQ(reports[0], 1);
  surface->CoverAgain();
  EXPECT_FLOAT_EQ(surface->erasedFraction(), 0);
  // The point is in the cover's own space: canvas point (0, 0) lies outside the cover and would
  // erase nothing.
  surface->EraseAt({0, 0});
  EXPECT_GT(surface->erasedFraction(), 0);
  surface->ResetProgress();
  EXPECT_FLOAT_EQ(surface->erasedFraction(), 0);
  EXPECT_FLOAT_EQ(reports.back(), 0);
}
