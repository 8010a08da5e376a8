/*
 * Runs the application headless for a set simulated time and saves screenshots on the way and at
 * the end. Output folders are checked before the first frame, so a bad path fails at once and not
 * after the whole run. A loop then advances Application by a fixed step and takes the timed shots.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/ui/Backends.h"
#include "platform/ui/UIRenderer.h"

namespace Platform {

namespace {
std::string ShotName(const std::string& dir, int index, double seconds) {
  char name[64];
  std::snprintf(name, sizeof name, "screenshot_%03d_%.2fs.png", index, seconds);
  return (std::filesystem::path(dir) / name).string();
}
}  // namespace

HeadlessResult RunHeadless(const HeadlessOptions& o) {
  HeadlessResult result;
  InstallSignalHandlers();
  Application::SetHeadless(true);
  const bool wantShots = !o.screenshot.empty() || (!o.screenshotDir.empty() && o.screenshotEvery > 0);
  UIRenderer::renderEveryFrame = o.renderEveryFrame;
  if ((wantShots || o.renderEveryFrame) && !UIRenderer::CreateOffscreen(o.width, o.height)) {
    result.ok = false;
    result.error = "cannot make the offscreen renderer";
    return result;
  }
  if (!o.screenshot.empty()) {
    // Made absolute first because a bare file name has an empty parent path.
    const auto folder = std::filesystem::absolute(o.screenshot).parent_path();
    if (!std::filesystem::is_directory(folder)) {
      result.ok = false;
      result.error = "cannot write the screenshot '" + o.screenshot + "': no folder " + folder.string();
      return result;
    }
  }
  if (!o.screenshotDir.empty() && o.screenshotEvery > 0) {
    std::error_code ec;
    std::filesystem::create_directories(o.screenshotDir, ec);
    if (ec) {
      result.ok = false;
      result.error = "cannot make the screenshot folder '" + o.screenshotDir + "': " + ec.message();
      return result;
    }
  }
  const double dt = Application::headlessDelta;
  // Rounded, since a quotient such as 49.9999 would otherwise lose a frame.
  const long frames = static_cast<long>(std::llround(o.seconds / dt));
  int shotIndex = 0;
  double nextShot = o.screenshotEvery;
  long frame = 0;
  for (; frame < frames; ++frame) {
    if (Application::quitRequested() || SignalReceived()) break;
    Application::Frame(static_cast<float>(dt));
    const double t = (frame + 1) * dt;
    // The half step absorbs rounding error in t: with steps of 0.1 and a shot due at 0.5, t = 0.4
    // is too early and t = 0.5 is taken.
    if (!o.screenshotDir.empty() && o.screenshotEvery > 0 && t + dt / 2 >= nextShot) {
      const std::string path = ShotName(o.screenshotDir, ++shotIndex, t);
      // A timed shot that fails is left out of the list without failing the run, unlike the final
      // one.
      if (UIRenderer::SaveScreenshot(path)) result.screenshots.push_back(path);
      nextShot += o.screenshotEvery;
    }
  }
  // frame counts finished frames, so after an early quit this is the time that really ran.
  result.simulatedSeconds = frame * dt;
  if (!o.screenshot.empty()) {
    if (UIRenderer::SaveScreenshot(o.screenshot)) {
      result.screenshots.push_back(o.screenshot);
    } else {
      result.ok = false;
      result.error = "cannot write the screenshot '" + o.screenshot + "'";
    }
  }
  Application::NotifyQuit();
  return result;
}

}  // namespace Platform
