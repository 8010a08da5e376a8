/*
 * Runs the program from its arguments to its exit code: a "verify" command goes off on its own
 * path, anything else is parsed, booted, started on the demo or the launch scene, and then run by
 * the bot, headless or in a window. Failures on the way print one line to `err`. After a run the
 * objects are reset before Shutdown() closes the preferences and the log. Run() wraps it all and
 * turns a stray exception into an exit code.
 */
#include "app/Program.h"

#include <exception>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <system_error>

#include "app/Boot.h"
#include "app/Options.h"
#include "app/Verify.h"
#include "app/autoplay/Autoplay.h"
#include "delivery/GameLaunch.h"
#include "delivery/LoadingFailure.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Application.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Backends.h"

namespace App {

using namespace Platform;

namespace {

constexpr double kDefaultHeadlessSeconds = 10;

// A bare file name has no parent and succeeds without touching the disk. A folder that already
// exists is no error for create_directories either.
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
  h.width = options.screenshotWidth;
  h.height = options.screenshotHeight;
  // With no picture asked for, the last frame still goes to the data folder, so a run without a
  // display leaves something to look at.
  if (h.screenshot.empty() && h.screenshotDir.empty())
    h.screenshot = (AppInfo::persistentDataPath() / "screenshots" / "last-frame.png").string();
  std::string error;
  if (!h.screenshot.empty() && !MakeParent(h.screenshot, error)) {
    err << "bingo: " << error << "\n";
    return 1;
  }
  // The "x" is never created: it only makes the folder itself the parent, so "shots" becomes
  // "shots/x" and MakeParent() makes "shots".
  if (!h.screenshotDir.empty() && !MakeParent(std::filesystem::path(h.screenshotDir) / "x", error)) {
    err << "bingo: " << error << "\n";
    return 1;
  }
  // Said before the run, and flushed by endl, because the user did not ask for headless and would
  // otherwise see nothing until it ends. The closing summary below is left out in this case.
  if (noDisplay)
    out << "bingo: no display found; running headless for " << h.seconds << " simulated seconds, screenshot: "
        << (h.screenshot.empty() ? h.screenshotDir : h.screenshot) << std::endl;
  const HeadlessResult result = RunHeadless(h);
  if (!result.ok) {
    err << "bingo: " << result.error << "\n";
    return 1;
  }
  // The frame loop can finish without an error although the game's loading failed, so this is
  // asked separately to keep such a run from returning 0.
  if (BINGO::LoadingFailure::HasFailed()) {
    err << "bingo: loading failed: " << BINGO::LoadingFailure::Cause() << "\n";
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

// The launch scene: the packaged module opens the game's start scene from there.
bool StartGame(std::string& error) {
  if (SceneManager::LoadScene(BINGO::GameLaunch::LaunchScene)) return true;
  error = "the launch scene could not be opened (see the log)";
  return false;
}

int RunAutoplayProgram(const Options& options, std::ostream& out) {
  AutoplayOptions a;
  a.games = options.games;
  a.cards = options.cards;
  // The option is worded the other way round: --keep-balances turns spending off.
  a.spends = !options.keepBalances;
  a.accessibility = options.accessibility;
  a.screenshotDir = options.screenshotDir;
  a.screenshotEvery = options.screenshotEvery;
  a.screenshotWidth = options.screenshotWidth;
  a.screenshotHeight = options.screenshotHeight;
  // Unlike a plain headless run, no default of 10 seconds applies here; without --seconds the
  // limit in AutoplayOptions stands.
  if (options.seconds) a.maxSimulatedSeconds = *options.seconds;
  const AutoplaySummary summary = RunAutoplay(a, out);
  out << summary.ToJson() << std::endl;
  return summary.ok ? 0 : 1;
}

int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Handled before the options are parsed and before Boot(), so verifying takes its own arguments
  // and neither locks the data folder nor opens the preferences.
  if (!args.empty() && args[0] == "verify") return RunVerify({args.begin() + 1, args.end()}, out, err);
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

  // HasDisplay() is asked only when neither --headless nor --autoplay was given. noDisplay thus
  // means headless as a fallback, which changes what RunHeadlessProgram() prints.
  const bool noDisplay = !options.headless && !options.autoplay && !HasDisplay();
  const bool headless = options.headless || options.autoplay || noDisplay;
  std::string error;
  if (!Boot(options, headless, error)) {
    err << "bingo: " << error << "\n";
    // Boot() may have opened the log or taken the folder lock before it failed, so its work is
    // undone here as well.
    Shutdown();
    return 1;
  }

  int code = 0;
  // The first two conditions also do the starting: Instantiate() or StartGame() runs while its
  // condition is tested, and success falls through to the branch that runs the program.
  if (options.demo && !Instantiate(kDemoTemplate)) {
    err << "bingo: the demo screen \"" << kDemoTemplate << "\" could not be built (see the log)\n";
    code = 1;
  } else if (!options.demo && !StartGame(error)) {
    err << "bingo: " << error << "\n";
    code = 1;
  } else if (options.autoplay) {
    code = RunAutoplayProgram(options, out);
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
  // The objects go first, while the preferences and the log are still open for anything they write
  // on the way out.
  Application::Reset();
  BINGO::LoadingFailure::Reset();
  Shutdown();
  return code;
}

// The last line of defence: game code is guarded where the engine calls it, so what gets here
// is an engine fault. The objects are left as they are (tearing them down could fault again);
// the preferences are saved and the log is closed.
int Stopped(std::string_view what, std::ostream& err) {
  // The console line comes before the log call, which could itself throw; endl flushes it at once.
  err << "bingo: stopped by an error nothing else caught: " << what << std::endl;
  try {
    Log::Error("stopped by an error nothing else caught: {}", what);
    Shutdown();
  } catch (...) {
    // Nothing more can be done; the line above has told the user.
  }
  return kUnexpectedError;
}

}  // namespace

// The second handler is needed because a thrown value need not derive from std::exception. Either
// way the caller gets kUnexpectedError.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return RunProgram(args, out, err);
  } catch (const std::exception& e) {
    return Stopped(e.what(), err);
  } catch (...) {
    return Stopped("an exception that is not a std::exception", err);
  }
}

}  // namespace App
