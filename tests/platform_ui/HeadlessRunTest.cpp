/*
 * Runs the application without a window through RunHeadless and checks the simulated time, the
 * frames, the screenshots and the quit message. A QuitRecorder on the canvas counts updates and
 * quits, which shows whether any frame ran at all.
 */
#include <filesystem>

#include "UiFixture.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/Backends.h"
#include "support/TempFolder.h"

using namespace Platform;

namespace {

class QuitRecorder : public Behaviour {
 public:
  int quits = 0;
  int frames = 0;
  void Update() override { ++frames; }
  void OnApplicationQuit() override { ++quits; }
};

class HeadlessRun : public UiTest {};

}  // namespace

TEST_F(HeadlessRun, StepsSimulatedSecondsWritesScreenshotsAndSendsQuit) {
  auto* c = MakeCanvas("c");
  MakeImage(c, "bg", {540, 960}, {1080, 1920}, {0, 0.5f, 1});
  auto* rec = c->AddComponent<QuitRecorder>();
  TestSupport::TempFolder dir;
  HeadlessOptions o;
  o.seconds = 1;
  o.screenshot = (dir / "last.png").string();
  o.screenshotDir = (dir / "shots").string();
  o.screenshotEvery = 0.25;
  const HeadlessResult r = RunHeadless(o);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_NEAR(r.simulatedSeconds, 1.0, 1e-6);
  // One simulated second makes 120 frames, so a frame is 1/120 s.
  EXPECT_EQ(rec->frames, 120);
  EXPECT_EQ(rec->quits, 1);
  // 1 / 0.25 gives four periodic shots, and the final one at o.screenshot comes last as the fifth.
  ASSERT_EQ(r.screenshots.size(), 5u);
  for (auto& f : r.screenshots) EXPECT_TRUE(std::filesystem::is_regular_file(f)) << f;
  EXPECT_EQ(r.screenshots.back(), o.screenshot);
}

TEST_F(HeadlessRun, AnUnwritableScreenshotIsAnError) {
  HeadlessOptions o;
  o.seconds = 0.1;
  o.screenshot = "/nonexistent-folder/shot.png";
  auto* rec = MakeCanvas("c")->AddComponent<QuitRecorder>();
  const HeadlessResult r = RunHeadless(o);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(rec->frames, 0) << "found out before running";
  EXPECT_NE(r.error.find("/nonexistent-folder/shot.png"), std::string::npos);
}
