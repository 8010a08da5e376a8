#include "app/Program.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "app/Boot.h"
#include "app/Options.h"
#include "platform/engine/Application.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Backends.h"

namespace App {

using namespace Platform;

namespace {

constexpr double kDefaultHeadlessSeconds = 10;

bool MakeParent(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) error = "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
  return !ec;
}

int RunHeadlessProgram(const Options& options, bool noDisplay, std::ostream& out, std::ostream& err) {
  HeadlessOptions h;
  h.seconds = options.seconds.value_or(kDefaultHeadlessSeconds);
  h.screenshot = options.screenshot;
  h.screenshotDir = options.screenshotDir;
  h.screenshotEvery = options.screenshotEvery;
  if (h.screenshot.empty() && h.screenshotDir.empty())
    h.screenshot = (AppInfo::persistentDataPath() / "screenshots" / "last-frame.png").string();
  std::string error;
  if (!h.screenshot.empty() && !MakeParent(h.screenshot, error)) {
    err << "bingo: " << error << "\n";
    return 1;
  }
  if (!h.screenshotDir.empty() && !MakeParent(std::filesystem::path(h.screenshotDir) / "x", error)) {
    err << "bingo: " << error << "\n";
    return 1;
  }
  if (noDisplay)
    out << "bingo: no display found; running headless for " << h.seconds << " simulated seconds, screenshot: "
        << (h.screenshot.empty() ? h.screenshotDir : h.screenshot) << std::endl;
  const HeadlessResult result = RunHeadless(h);
  if (!result.ok) {
    err << "bingo: " << result.error << "\n";
    return 1;
  }
  if (!noDisplay) {
    out << "bingo: ran " << result.simulatedSeconds << " simulated seconds";
    if (!h.screenshot.empty()) out << ", screenshot: " << h.screenshot;
    if (!h.screenshotDir.empty()) out << ", " << result.screenshots.size() << " screenshots in " << h.screenshotDir;
    out << "\n";
  }
  return 0;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParseResult parsed = ParseOptions(args);
  if (!parsed.ok()) {
    err << parsed.error << "\n";
    return kBadOptions;
  }
  const Options& options = parsed.options;
  if (options.help) {
    out << Usage();
    return 0;
  }

  const bool noDisplay = !options.headless && !HasDisplay();
  const bool headless = options.headless || noDisplay;
  std::string error;
  if (!Boot(options, headless, error)) {
    err << "bingo: " << error << "\n";
    Shutdown();
    return 1;
  }

  int code = 0;
  if (!Instantiate(kStartTemplate)) {
    err << "bingo: the start screen \"" << kStartTemplate << "\" could not be built (see the log)\n";
    code = 1;
  } else if (headless) {
    code = RunHeadlessProgram(options, noDisplay, out, err);
  } else {
    WindowOptions w;
    w.title = AppInfo::productName().empty() ? "Bingo" : AppInfo::productName();
    if (options.seconds) w.maxSeconds = *options.seconds;
    if (RunWindow(w, &error) != 0) {
      err << "bingo: " << error << "\n";
      code = 1;
    }
  }
  Application::Reset();
  Shutdown();
  return code;
}

}  // namespace App
