// The program's start, headless, from process start to the first screen that takes a click.
//
// Every start is a fresh process: the benchmark runs itself again as a child
// (`startup_bench --startup-child MODE <bingo options>`), and the child boots exactly as
// main() does (App::ParseOptions, App::Boot, then the launch scene) and steps frames until the
// target button would take a player's click. The parent's clock runs from just before the
// spawn (so exec, the dynamic linker and static initialisers count) to the moment the child
// reached the target, read on the shared monotonic clock; the child reports on fd 3.
//
// Starts measured:
//   FirstStart/Disclaimer  empty data folder, to the disclaimer's accept button taking a click
//                          (the loading has ended and the bar is full);
//   FirstStart/Tutorial    empty data folder, the disclaimer accepted by Input::Click and the
//                          tutorial round played by the autoplay bot, to the home screen's
//                          play button taking a click;
//   WarmStart              a copy of a data folder where the tutorial is finished and the
//                          disclaimer accepted, straight to the home screen's play button.
//
// The fixed waits. Headless frames do not sleep, so every wait of the loading sequence (bar
// animation, 0.5 s finish, frame and millisecond waits) costs only the frames it steps. After
// Boot and before the launch, the child times batches of empty frames (the booted platform,
// no scene yet) and takes the median cost of one. outside_waits_ms = wall time − frames ×
// that cost; the calibration itself is taken out of the wall time. An empty frame is the
// cheapest frame there is, so the figure errs high: what a waiting frame spends on the
// loading screen's own updates is counted as outside the waits. frame_median_us is the
// median of the startup's own frames, for comparison.
//
// Other counters (means over the iterations): to_main_ms (spawn to main(): exec, the dynamic
// linker, static initialisers), boot_ms (App::Boot), loading_ms (launch scene requested to
// the loading sequence's completion), finish_ms (from there to the target), peak_rss_MB
// (getrusage's peak resident set of the child at the target, the largest of the iterations).
// The child program is this one, not `bingo`: it links the same `app` library and the same
// shared libraries, plus Google Benchmark.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/Options.h"
#include "app/autoplay/Autoplay.h"
#include "delivery/DownloadManager.h"
#include "delivery/GameLaunch.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEvents.h"
#include "screens/DisclaimerPanel.h"
#include "screens/HomePanel.h"
#include "screens/panels/PanelManager.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kChildFlag = "--startup-child";
constexpr int kReportFd = 3;
constexpr const char* kSeed = "5";
// Inside the disclaimer's window, so a first start shows it.
constexpr const char* kFirstNow = "2026-12-22 09:00:00";
// The same player two hours later.
constexpr const char* kWarmNow = "2026-12-22 11:00:00";
constexpr double kMaxLoadSeconds = 120;      // simulated
constexpr double kMaxTutorialSeconds = 1800;  // simulated
constexpr int kCalibrationBatches = 7;
constexpr int kCalibrationFrames = 120;

double Monotonic() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ---------------------------------------------------------------------------------------------
// The child: one start.

using namespace Platform;

// Would Input::Click on the button reach it? The same checks, without sending the click.
bool TakesClick(Button* button) {
  if (!button || !button->enabled() || !button->IsInteractable()) return false;
  GameObject* target = button->gameObject();
  if (target->IsDestroyPending() || !target->activeInHierarchy()) return false;
  const Vector2 p = Input::ScreenPointOf(target);
  const Vector2 size = RectTransform::RootSize();
  if (p.x < 0 || p.y < 0 || p.x > size.x || p.y > size.y) return false;
  Graphic* g = EventSystem::RaycastTop(p);
  if (!g) return false;
  GameObject* hit = g->gameObject();
  if (hit != target && !hit->IsChildOf(target)) return false;
  for (GameObject* o = hit; o; o = o->parent())
    for (auto& c : o->components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (!b || !b->enabled() || b->IsDestroyPending() || !dynamic_cast<IPointerClickHandler*>(b)) continue;
      return b == button;  // the nearest click handler takes the click
    }
  return false;
}

bool DisclaimerTakesClick() {
  auto* panel = dynamic_cast<BINGO::DisclaimerPanel*>(BINGO::PanelManager::GetPanel("DisclaimerPanel"));
  return panel && panel->IsPanelShowing() && TakesClick(panel->mAcceptButton.Get());
}

bool HomeTakesClick() {
  auto* home = BINGO::HomePanel::Instance();
  return home && home->IsPanelShowing() && !BINGO::PanelManager::IsPanelShowing("GamePanel") &&
         TakesClick(home->m_PlayButton.Get());
}

// Median cost of one empty frame, in seconds.
double EmptyFrameCost() {
  std::vector<double> perFrame;
  for (int i = 0; i < kCalibrationBatches; ++i) {
    const double start = Monotonic();
    Application::Step(kCalibrationFrames);
    perFrame.push_back((Monotonic() - start) / kCalibrationFrames);
  }
  std::sort(perFrame.begin(), perFrame.end());
  return perFrame[perFrame.size() / 2];
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void SendReport(const json& report) {
  const std::string text = report.dump() + "\n";
  size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = write(kReportFd, text.data() + sent, text.size() - sent);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

// mode: "disclaimer", "tutorial" or "warm"; args: the bingo command line.
int ChildMain(const std::string& mode, const std::vector<std::string>& args) {
  json report;
  report["main_at"] = Monotonic();
  report["mode"] = mode;
  const App::ParseResult parsed = App::ParseOptions(args);
  if (!parsed.ok()) {
    report["error"] = parsed.error;
    SendReport(report);
    return 2;
  }
  std::string error;
  if (!App::Boot(parsed.options, true, error)) {
    report["error"] = "boot: " + error;
    SendReport(report);
    App::Shutdown();
    return 1;
  }
  report["boot_done_at"] = Monotonic();

  report["calibration_start"] = Monotonic();
  const double emptyFrame = EmptyFrameCost();
  report["calibration_end"] = Monotonic();
  report["empty_frame_s"] = emptyFrame;

  // Frame start times, read first thing in every frame, and the start of the first frame after
  // the loading sequence reported completion.
  std::vector<double> frameStarts;
  frameStarts.reserve(1 << 16);
  double loadedAt = 0;
  const int recorder = Application::AddSystem(
      FramePhase::Time,
      [&frameStarts, &loadedAt] {
        frameStarts.push_back(Monotonic());
        if (loadedAt == 0 && BINGO::DownloadManager::Instance() && BINGO::DownloadManager::Instance()->isFinished())
          loadedAt = frameStarts.back();
      },
      INT_MIN);
  const double simulatedStart = Time::unscaledTime;
  const uint64_t framesStart = Time::frameCount;

  bool reached = SceneManager::LoadScene(BINGO::GameLaunch::LaunchScene);
  if (!reached) error = "the launch scene could not be opened";
  std::ostringstream botLines;
  if (reached && mode == "disclaimer") {
    reached = Application::RunUntil(DisclaimerTakesClick, kMaxLoadSeconds);
    if (!reached) error = "the disclaimer's accept button never took a click";
  } else if (reached && mode == "warm") {
    reached = Application::RunUntil(HomeTakesClick, kMaxLoadSeconds);
    if (!reached) error = "the home screen's play button never took a click";
  } else if (reached && mode == "tutorial") {
    App::AutoplayOptions bot;
    bot.games = 0;
    bot.maxSimulatedSeconds = Time::time + kMaxTutorialSeconds;
    const App::AutoplaySummary summary = App::RunAutoplay(bot, botLines);
    report["disclaimer_shown"] = summary.disclaimerShown;
    report["tutorial_played"] = summary.tutorialPlayed;
    reached = summary.ok && summary.disclaimerShown && summary.tutorialPlayed;
    if (!reached) error = "the bot did not get home through the disclaimer and the tutorial: " + summary.error;
    if (reached) {
      reached = Application::RunUntil(HomeTakesClick, kMaxLoadSeconds);
      if (!reached) error = "after the tutorial the home screen's play button never took a click";
    }
  } else if (reached) {
    reached = false;
    error = "unknown mode " + mode;
  }
  const double reachedAt = Monotonic();
  Application::RemoveSystem(recorder);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  report["reached_at"] = reachedAt;
  report["loaded_at"] = loadedAt > 0 ? loadedAt : reachedAt;
  report["simulated_s"] = Time::unscaledTime - simulatedStart;
  report["frames"] = Time::frameCount - framesStart;
  report["peak_rss_kb"] = usage.ru_maxrss;
  std::vector<double> durations;
  for (size_t i = 0; i < frameStarts.size(); ++i)
    durations.push_back((i + 1 < frameStarts.size() ? frameStarts[i + 1] : reachedAt) - frameStarts[i]);
  report["frame_median_s"] = Median(durations);
  // A warm start that shows the disclaimer or plays the tutorial is not a warm start.
  if (reached && mode == "warm" &&
      (BINGO::PanelManager::GetPanel("DisclaimerPanel") || BINGO::PanelManager::GetPanel("GamePanel"))) {
    reached = false;
    error = "the warm start did not go straight home";
  }
  report["ok"] = reached;
  if (!reached) {
    report["error"] = error;
    report["bot"] = botLines.str();
  }
  SendReport(report);

  // Leave as the program does, so that a prepared data folder holds the saved progress.
  Application::NotifyQuit();
  Application::Reset();
  App::Shutdown();
  return reached ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// The parent: the benchmarks.

struct StartReport {
  bool ok = false;
  std::string error;
  double wall = 0;      // process start to the target, without the calibration
  double toMain = 0;    // process start to main()
  double boot = 0;      // App::Boot
  double loading = 0;   // the launch scene requested to the loading sequence's completion
  double finish = 0;    // that completion to the target
  double simulated = 0;
  double frames = 0;
  double emptyFrame = 0;
  double frameMedian = 0;
  double peakRssMB = 0;
};

// Set when a start failed: its folder and output are kept for reading.
bool keepRoot = false;

const fs::path& Root() {
  static const fs::path root = fs::temp_directory_path() / ("startup_bench-" + std::to_string(getpid()));
  return root;
}

std::string SelfPath() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

StartReport Spawn(const std::string& mode, const fs::path& data, const char* now) {
  StartReport s;
  const fs::path log = data.string() + ".out";
  std::vector<std::string> args = {SelfPath(), kChildFlag, mode,      "--headless",   "--seed",
                                   kSeed,      "--now",    now,       "--data-dir",   data.string(),
                                   "--content-dir",        BINGO_DATA_DIR};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    s.error = std::string("pipe: ") + std::strerror(errno);
    return s;
  }
  // Both ends above the report fd, so that the child's dup2 onto it always clears CLOEXEC.
  int fds[2];
  for (int i = 0; i < 2; ++i) {
    fds[i] = fcntl(pipeFds[i], F_DUPFD_CLOEXEC, kReportFd + 1);
    close(pipeFds[i]);
  }
  if (fds[0] < 0 || fds[1] < 0) {
    if (fds[0] >= 0) close(fds[0]);
    if (fds[1] >= 0) close(fds[1]);
    s.error = std::string("fcntl: ") + std::strerror(errno);
    return s;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

  pid_t pid = 0;
  const double spawnAt = Monotonic();
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    s.error = std::string("spawn: ") + std::strerror(rc);
    return s;
  }
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);

  const json r = json::parse(text, nullptr, false);
  if (!r.is_object()) {
    s.error = "no report from the child (exit status " + std::to_string(status) + "); see " + log.string();
    return s;
  }
  if (!r.value("ok", false)) {
    s.error = r.value("error", std::string("failed")) + "; see " + log.string();
    return s;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    s.error = "the child reached its target but did not exit cleanly; see " + log.string();
    return s;
  }
  const double calibration = r["calibration_end"].get<double>() - r["calibration_start"].get<double>();
  s.ok = true;
  s.wall = r["reached_at"].get<double>() - spawnAt - calibration;
  s.toMain = r["main_at"].get<double>() - spawnAt;
  s.boot = r["boot_done_at"].get<double>() - r["main_at"].get<double>();
  s.loading = r["loaded_at"].get<double>() - r["calibration_end"].get<double>();
  s.finish = r["reached_at"].get<double>() - r["loaded_at"].get<double>();
  s.simulated = r["simulated_s"].get<double>();
  s.frames = r["frames"].get<double>();
  s.emptyFrame = r["empty_frame_s"].get<double>();
  s.frameMedian = r["frame_median_s"].get<double>();
  s.peakRssMB = r["peak_rss_kb"].get<double>() / 1024.0;
  return s;
}

// The data folder after a first start played through the tutorial, made once.
const fs::path& WarmTemplate() {
  static fs::path folder;
  if (!folder.empty()) return folder;
  const fs::path made = Root() / "warm-template";
  fs::remove_all(made);
  fs::create_directories(made);
  const StartReport s = Spawn("tutorial", made, kFirstNow);
  if (!s.ok) {
    keepRoot = true;
    std::cerr << "startup_bench: could not prepare the warm data folder: " << s.error << "\n";
    return folder;  // empty: the warm start reports the failure
  }
  folder = made;
  return folder;
}

struct Goal {
  double outsideMs = 0;
  double peakMB = 0;
};
struct Result {
  double wallMs = 0;
  double simulated = 0;
  double outsideMs = 0;
  double outsideMedianMs = 0;
  double peakMB = 0;
  Goal goal;
};
std::map<std::string, Result>& Results() {
  static std::map<std::string, Result> results;
  return results;
}

void RunStarts(benchmark::State& state, const std::string& name, const std::string& mode, bool warm, Goal goal) {
  using benchmark::Counter;
  double wall = 0, toMain = 0, boot = 0, loading = 0, finish = 0, simulated = 0, frames = 0, emptyFrame = 0, frameMedian = 0, waits = 0,
         outside = 0, peak = 0;
  std::vector<double> outsides;
  int n = 0;
  const fs::path data = Root() / name;
  for (auto _ : state) {
    fs::remove_all(data);
    if (warm) {
      const fs::path& from = WarmTemplate();
      if (from.empty()) {
        state.SkipWithError("no warm data folder (see above)");
        break;
      }
      fs::copy(from, data, fs::copy_options::recursive);
    } else {
      fs::create_directories(data);
    }
    const StartReport s = Spawn(mode, data, warm ? kWarmNow : kFirstNow);
    if (!s.ok) {
      keepRoot = true;
      state.SkipWithError(s.error.c_str());
      break;
    }
    state.SetIterationTime(s.wall);
    ++n;
    wall += s.wall;
    toMain += s.toMain;
    boot += s.boot;
    loading += s.loading;
    finish += s.finish;
    simulated += s.simulated;
    frames += s.frames;
    emptyFrame += s.emptyFrame;
    frameMedian += s.frameMedian;
    waits += s.frames * s.emptyFrame;
    outside += s.wall - s.frames * s.emptyFrame;
    outsides.push_back(s.wall - s.frames * s.emptyFrame);
    peak = std::max(peak, s.peakRssMB);
  }
  if (n == 0) return;
  state.counters["simulated_s"] = simulated / n;
  state.counters["frames"] = frames / n;
  state.counters["empty_frame_us"] = emptyFrame / n * 1e6;
  state.counters["frame_median_us"] = frameMedian / n * 1e6;
  state.counters["waits_ms"] = waits / n * 1e3;
  state.counters["outside_waits_ms"] = outside / n * 1e3;
  state.counters["outside_waits_median_ms"] = Median(outsides) * 1e3;
  state.counters["to_main_ms"] = toMain / n * 1e3;
  state.counters["boot_ms"] = boot / n * 1e3;
  state.counters["loading_ms"] = loading / n * 1e3;
  state.counters["finish_ms"] = finish / n * 1e3;
  state.counters["peak_rss_MB"] = peak;
  Results()[name] = {wall / n * 1e3, simulated / n, outside / n * 1e3, Median(outsides) * 1e3, peak, goal};
}

// Goals: outside the waits under 400 ms on a first start and 150 ms warm; under 150 MB at home.
void BM_FirstStartToDisclaimer(benchmark::State& state) {
  RunStarts(state, "FirstStart/Disclaimer", "disclaimer", false, {400, 150});
}
void BM_FirstStartThroughTutorial(benchmark::State& state) {
  RunStarts(state, "FirstStart/Tutorial", "tutorial", false, {400, 150});
}
void BM_WarmStart(benchmark::State& state) { RunStarts(state, "WarmStart", "warm", true, {150, 150}); }

BENCHMARK(BM_FirstStartToDisclaimer)->Name("FirstStart/Disclaimer")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstStartThroughTutorial)->Name("FirstStart/Tutorial")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WarmStart)->Name("WarmStart")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void PrintGoals() {
  if (Results().empty()) return;
  std::fprintf(stderr, "\n%-22s %9s %12s %11s %11s %9s   %s\n", "start", "wall ms", "simulated s", "outside ms",
               "median ms", "peak MB", "goals (on the mean)");
  for (const auto& [name, r] : Results())
    std::fprintf(stderr, "%-22s %9.1f %12.2f %11.1f %11.1f %9.1f   outside < %.0f ms: %s, peak < %.0f MB: %s\n",
                 name.c_str(), r.wallMs, r.simulated, r.outsideMs, r.outsideMedianMs, r.peakMB, r.goal.outsideMs,
                 r.outsideMs < r.goal.outsideMs ? "met" : "MISSED", r.goal.peakMB,
                 r.peakMB < r.goal.peakMB ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == kChildFlag)
    return ChildMain(argv[2], std::vector<std::string>(argv + 3, argv + argc));

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintGoals();
  std::error_code ec;
  if (!keepRoot) fs::remove_all(Root(), ec);
  return 0;
}
