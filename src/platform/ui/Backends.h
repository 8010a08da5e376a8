// The two ways the program runs: in an SDL window, or headless for simulated seconds. The
// app's main() builds the scene, then calls one of these.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

// Whether a window can be opened here (a video driver with a display).
bool HasDisplay();

struct WindowOptions {
  std::string title = "Bingo";
  int width = 540;
  int height = 960;
  bool forceSoftware = false;  // the software renderer, presented without a GL driver
  double maxSeconds = 0;  // stop after this much real time; 0: until closed
};

// Opens the window and runs frames at Application::targetFrameRate until the window closes,
// SIGINT/SIGTERM arrives or Application::Quit() is called; those send the quit notification
// first. Focus changes send NotifyFocus, minimise and restore NotifyPause. Returns 0, or 1
// with `error` set when the window cannot be opened.
int RunWindow(const WindowOptions& options, std::string* error = nullptr);

struct HeadlessOptions {
  double seconds = 10;          // simulated seconds
  int width = 540;              // screenshot size
  int height = 960;
  std::string screenshot;       // PNG of the last frame (empty: none)
  std::string screenshotDir;    // PNGs every screenshotEvery seconds (empty: none)
  double screenshotEvery = 0;
  bool renderEveryFrame = false;  // draw frames nobody looks at (benchmarks of the renderer)
};

struct HeadlessResult {
  bool ok = true;
  std::string error;
  double simulatedSeconds = 0;
  std::vector<std::string> screenshots;  // files written, in order
};

// Steps fixed frames (Application::headlessDelta) for the simulated seconds, stopping early on
// Application::Quit() or a signal, then sends the quit notification.
HeadlessResult RunHeadless(const HeadlessOptions& options);

// SIGINT and SIGTERM set a flag that both loops check (installed by RunWindow/RunHeadless).
void InstallSignalHandlers();
bool SignalReceived();

}  // namespace Platform
