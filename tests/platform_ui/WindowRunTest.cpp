/*
 * Runs the real window loop for a short time without a display, and checks that frames are paced,
 * quit is sent once and the renderer is released.
 */
#include <cstdlib>

#include "UiFixture.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/Backends.h"

using namespace Platform;

namespace {

class Counter : public Behaviour {
 public:
  int frames = 0, quits = 0;
  void Update() override { ++frames; }
  void OnApplicationQuit() override { ++quits; }
};

class WindowRun : public UiTest {};

}  // namespace

// SDL's offscreen video driver stands in for a display.
TEST_F(WindowRun, RunsFramesUntilItsTimeIsUpThenSendsQuit) {
  // Has to be set before RunWindow, as SDL picks its driver when video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto* c = MakeCanvas("c");
  MakeImage(c, "bg", {540, 960}, {1080, 1920});
  auto* counter = c->AddComponent<Counter>();
  WindowOptions o;
  o.maxSeconds = 0.3;
  o.forceSoftware = true;
  std::string error;
  const int code = RunWindow(o, &error);
  unsetenv("SDL_VIDEODRIVER");
  // Restored before the checks below, since a skip or a failed ASSERT leaves the test at once.
  Application::SetHeadless(true);
  if (code != 0 && error.find("video") != std::string::npos) GTEST_SKIP() << "no offscreen video driver: " << error;
  ASSERT_EQ(code, 0) << error;
  EXPECT_GT(counter->frames, 3);
  // Sixty frames in 0.3 seconds would be 200 a second, far more than a paced loop gives.
  EXPECT_LT(counter->frames, 60) << "paced at the target frame rate";
  EXPECT_EQ(counter->quits, 1);
  EXPECT_FALSE(UIRenderer::hasTarget()) << "the window's renderer is let go";
}
