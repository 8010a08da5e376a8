// The launch and the loading sequence, headless, over the real packaged content: the wall
// time of a first start (empty cache) and of a warm start. Headless frames do not sleep, so
// the fixed waits of the sequence (frames, 300 ms, the half-second after each cache write)
// cost only their empty frames; the counters report the simulated seconds and frames they
// stand for, and the peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ads_analytics/AdsAnalyticsRegistration.h"
#include "core/save/SaveRegistration.h"
#include "delivery/DeliveryLinks.h"
#include "delivery/DownloadManager.h"
#include "delivery/GameLaunch.h"
#include "delivery/DeliveryRegistration.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/resources/AssetBundle.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/Settings.h"
#include "support/GameHarness.h"
#include "tables/TablesRegistration.h"

namespace {
namespace fs = std::filesystem;

// Shared by both benchmarks: "ro" holds the packed content, "rw" the data folder of a first start
// and "warm" that of a warm start.
const fs::path kRoot = fs::temp_directory_path() / "delivery_bench";

// The read-only data folder, packed once, with the start scene the tests use.
void PackOnce() {
  // Both benchmarks call this, and the library may enter a benchmark function more than once; the
  // flag limits the packing to one per process. Whatever an earlier run left under kRoot is
  // deleted first.
  static bool packed = false;
  if (packed) return;
  packed = true;
  fs::remove_all(kRoot);
  const std::string src = BINGO_SOURCE_DIR;
  const std::string command = std::string(REZ2PACK_PATH) + " pack --settings " + src + "/content/settings.json" +
                              " --content " + src + "/content --out " + (kRoot / "ro").string() + " --assets " +
                              ASSETS_DIR + " --module Boot=" + BOOT_MODULE_PATH + " --module Game=" + GAME_MODULE_PATH +
                              " > /dev/null";
  // system() gives 0 only when the packer ran and succeeded; without its output there is nothing
  // to measure.
  if (std::system(command.c_str()) != 0) std::abort();
  fs::copy(fs::path(src) / "content/builtin", kRoot / "ro/builtin", fs::copy_options::recursive);
  // The table names are the file names without folder and extension, so tables/A.json gives "A";
  // the DownloadManager of the scene below receives them as mConfigNames.
  nlohmann::json names = nlohmann::json::array();
  for (const auto& e : fs::directory_iterator(fs::path(src) / "content/tables")) names.push_back(e.path().stem().string());
  fs::create_directories(kRoot / "ro/layouts");
  // A start scene with just the two managers. The stream is a temporary, so the file is closed and
  // complete at the end of this statement.
  std::ofstream(kRoot / "ro/layouts/GameScene.json")
      << nlohmann::json{{"name", "GameScene"},
                        {"children",
                         {{{"name", "ConfigManager"}, {"components", {{{"component", "ConfigManager"}}}}},
                          {{"name", "DownloadManager"},
                           {"components",
                            {{{"component", "DownloadManager"}, {"mConfigNames", names}, {"instantiates", {"AdjustEventManager"}}}}}}}}}
             .dump();
  // The layout of the object that the scene's "instantiates" list names.
  std::ofstream(kRoot / "ro/layouts/AdjustEventManager.json")
      << R"({"name": "AdjustEventManager", "components": [{"component": "AdjustEventManager"}]})";

  // NewProcess does not set these again, so PackOnce has to run before the first call to it.
  Platform::Settings::Load(src + "/content/settings.json");
  Platform::AppInfo::SetIdentifier("com.bingo.luckycash");
  Platform::AppInfo::SetVersion("1.0.0");
  Platform::AppInfo::SetStreamingAssetsPath(kRoot / "ro");
  Platform::Log::SetConsoleEnabled(false);
  Platform::PlayerPrefs::OpenInMemory();
}

// Imitates a process start inside the running benchmark: loaded bundles are dropped, the engine is
// started and the components are registered again. The folder's content is left as it is, so the
// caller decides between a cold start (folder just emptied) and a warm one (folder kept).
void NewProcess(const fs::path& data) {
  Platform::AssetBundle::UnloadAllAssetBundles();
  TestSupport::StartEngine();
  BINGO::RegisterTablesComponents();
  BINGO::RegisterSaveComponents();
  BINGO::RegisterAdsAnalyticsComponents();
  BINGO::RegisterDeliveryComponents();
  Platform::AppInfo::SetPersistentDataPath(data);
  Platform::LocalAnalytics::SetOutputFile(data / "events.jsonl");
  // The start scene packed above has no loading panel, so the hook answers that there is one.
  BINGO::DeliveryLinks::LoadingPanelExists = [] { return true; };
}

// Runs the launch to the loading screen's completion; returns the simulated seconds.
double Launch(benchmark::State& state) {
  // A difference of two readings, so the clock need not start at zero.
  const double before = Platform::Time::unscaledTime;
  Platform::SceneManager::LoadScene(BINGO::GameLaunch::LaunchScene);
  // Instance() is tested first because the manager comes with the scene and may not exist in the
  // first frames.
  const bool done = Platform::Application::RunUntil(
      [] { return BINGO::DownloadManager::Instance() && BINGO::DownloadManager::Instance()->isFinished(); }, 600);
  if (!done) state.SkipWithError("the loading sequence did not finish");
  return Platform::Time::unscaledTime - before;
}

// ru_maxrss is in kilobytes on Linux, so 204800 is reported as 200 MB. It is the peak of the whole
// process so far, including a benchmark that ran earlier, but not of the packer, which was a child
// process.
void Report(benchmark::State& state, double simulated) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["simulated_s"] = simulated;
  state.counters["frames"] = static_cast<double>(Platform::Time::frameCount);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The data folder is wiped and the engine restarted with the clock paused, so only Launch is
// timed. The simulated time is overwritten on each pass; the counter shows the last one.
void BM_FirstStart(benchmark::State& state) {
  PackOnce();
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(kRoot / "rw");
    fs::create_directories(kRoot / "rw");
    NewProcess(kRoot / "rw");
    state.ResumeTiming();
    simulated = Launch(state);
  }
  Report(state, simulated);
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WarmStart(benchmark::State& state) {
  PackOnce();
  fs::remove_all(kRoot / "warm");
  fs::create_directories(kRoot / "warm");
  NewProcess(kRoot / "warm");
  // Fills the cache and is not measured; the passes below start over the same folder and find what
  // this launch left there.
  Launch(state);
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NewProcess(kRoot / "warm");
    state.ResumeTiming();
    simulated = Launch(state);
  }
  Report(state, simulated);
}
// A fixed count of 10 keeps the library from searching for one, which would repeat the slow
// untimed restart many times.
BENCHMARK(BM_WarmStart)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
