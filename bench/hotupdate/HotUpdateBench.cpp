// Hot update against nginx on a loopback port, next to curl fetching the same files from the
// same server in the same run: an update check with 1,000 unchanged bundles, and a launch
// that downloads 50 MB (50 bundles of 1 MB) into an empty cache.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "e2e/NginxServer.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2LoadAB2Downloader.h"
#include "launcher/Rez2LoadAB2File.h"
#include "launcher/Rez2Manifest.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Application.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpRequest.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"

namespace {

namespace fs = std::filesystem;
using File = Rez2::Rez2LoadAB2File;

// Here `bytes` counts the bundles alone, without the manifest, and `manifest` is the very text
// that is served.
struct Release {
  fs::path root;  // served folder; the release is root/"r"
  std::vector<std::string> names;
  std::size_t bytes = 0;
  std::string manifest;
};

// `count` bundles of `size` random bytes and their manifest.
Release MakeRelease(const fs::path& root, int count, std::size_t size) {
  // Each manifest entry maps a bundle's file name to the SHA-256 of its body in hex, so the bodies
  // and the entries must come from the same bytes.
  Release r;
  r.root = root;
  Rez2::Rez2Dic dic;
  for (int i = 0; i < count; ++i) {
    const std::string name = Rez2::Rez2AESTool::GetHXFileName("bundle" + std::to_string(i));
    const auto body = Platform::Crypto::RandomBytes(size);
    fs::create_directories(root / "r");
    std::ofstream(root / "r" / name, std::ios::binary).write(reinterpret_cast<const char*>(body.data()), body.size());
    dic.Set(name, Platform::Crypto::ToHex(Platform::Crypto::Sha256(body)));
    r.names.push_back(name);
    r.bytes += size;
  }
  r.manifest = dic.ToJson();
  std::ofstream(root / "r" / Rez2::Rez2LoadAB2Config::Manifest(), std::ios::binary) << r.manifest;
  return r;
}

// Prepares the process to act as the launcher and owns the path of its data folder. The settings
// it makes are static, so they hold for the whole process and not just for this object.
class Launcher {
 public:
  explicit Launcher(const fs::path& folder) : data_(folder / "data") {
    Platform::Log::SetConsoleEnabled(false);
    Platform::Settings::Load(std::string(BINGO_SOURCE_DIR) + "/content/settings.json");
    Platform::AppInfo::SetIdentifier("com.bingo.luckycash");
    Platform::AppInfo::SetVersion("1.0.0");
    Platform::AppInfo::SetPersistentDataPath(data_);
    Platform::Application::SetHeadless(true);
    Platform::HttpRequest::SetWaitInRealTime(true);  // as the program runs headless
    Platform::Application::Reset();
  }
  // To be called before the first download, since the address is read from the static
  // configuration.
  void UseServer(const std::string& url) {
    Rez2::Rez2LoadAB2Config::Mode = Rez2::Rez2WebMode::Local;
    Rez2::Rez2LoadAB2Config::SetFileUrl(url);
  }
  // Drives a task to its end from ordinary code: the application's frames are run until the task
  // reports that it is done. The lambda may hold `run` by reference because RunUntil returns
  // before `run` goes out of scope.
  template <class T>
  T Run(Platform::Task<T> task) {
    auto run = Platform::Tasks::Start(std::move(task));
    Platform::Application::RunUntil([&] { return run.IsDone(); }, 36000);
    return run.Result();
  }
  // The static state of File is reset together with the folder, so that a pass starts neither with
  // old files nor with what an earlier pass recorded about them.
  void EmptyCache() {
    File::Reset();
    fs::remove_all(data_);
    fs::create_directories(data_);
  }
  const fs::path& data() const { return data_; }

 private:
  fs::path data_;
};

// Seconds curl spends on the URLs by its own clock (time_total of each, summed), in one
// process that keeps its connection; the process's start is left out.
double CurlSeconds(const std::vector<std::string>& urls) {
  // With -s the output holds nothing but the times, and -f turns an HTTP error into a failing exit
  // status, which pclose sees below.
  std::string command = "curl -s -f";
  // Each URL needs its own -o, or its body would go to the pipe among the times. The quotes keep
  // the shell from touching the format.
  for (const auto& u : urls) command += " -o /dev/null -w '%{time_total}\\n' " + u;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  double total = 0;
  for (double t; std::fscanf(pipe, "%lf", &t) == 1;) total += t;
  return pclose(pipe) == 0 ? total : -1;
}

struct Served {
  fs::path folder;
  Release release;
  std::unique_ptr<TestNet::NginxServer> server;
};

// Returns null when nginx is not found, and the benchmarks then skip with a message. The process
// id in the folder name keeps two runs at the same time apart.
std::unique_ptr<Served> Serve(const std::string& tag, int count, std::size_t size) {
  if (TestNet::NginxServer::Program().empty()) return nullptr;
  auto s = std::make_unique<Served>();
  s->folder = fs::temp_directory_path() / ("hotupdate-bench-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(s->folder);
  // Set before MakeRelease, so that the file names are made under the same settings and identifier
  // that Launcher sets later.
  Platform::Settings::Load(std::string(BINGO_SOURCE_DIR) + "/content/settings.json");
  Platform::AppInfo::SetIdentifier("com.bingo.luckycash");
  s->release = MakeRelease(s->folder / "pub", count, size);
  s->server = std::make_unique<TestNet::NginxServer>(s->folder / "pub", s->folder / "nginx");
  return s;
}

void BM_UpdateCheckWith1000UnchangedBundles(benchmark::State& state) {
  // The bundles are only 64 bytes because the loop fetches just the manifest; its 1,000 entries
  // are the load.
  auto served = Serve("check", 1000, 64);
  if (!served) return state.SkipWithError("nginx is not installed");
  Launcher launcher(served->folder);
  launcher.UseServer(served->server->Url("/r"));
  // The cache holds exactly this release.
  launcher.EmptyCache();
  fs::create_directories(launcher.data() / "content-cache");
  // The same text that the server gives out, so the comparison must find no difference.
  std::ofstream(launcher.data() / "content-cache" / Rez2::Rez2LoadAB2Config::Manifest()) << served->release.manifest;
  for (auto _ : state) {
    // Drops the result of the previous pass, so each pass does the whole check.
    File::Reset();
    if (!launcher.Run(Rez2::Rez2LoadAB2Downloader::DownloadManifest())) return state.SkipWithError("check failed");
    if (File::CheckInNeedUpDate()) return state.SkipWithError("bundles listed as changed");
  }
  double curl = 0;
  // Every call starts a new curl process, so each of the 20 times includes opening a connection.
  // The counter is their mean: a sum of 0.04 s gives 2 ms.
  for (int i = 0; i < 20; ++i) curl += CurlSeconds({served->server->Url("/r/" + Rez2::Rez2LoadAB2Config::Manifest())});
  state.counters["curl_manifest_ms"] = curl / 20 * 1000;
  state.counters["bundles"] = 1000;
  // The server is stopped before its folder is deleted, as it serves from there.
  served->server->Stop();
  fs::remove_all(served->folder);
}
// Wall time, because CPU time would leave out the waiting for the server.
BENCHMARK(BM_UpdateCheckWith1000UnchangedBundles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaunchDownloading50MB(benchmark::State& state) {
  auto served = Serve("download", 50, 1 << 20);
  if (!served) return state.SkipWithError("nginx is not installed");
  Launcher launcher(served->folder);
  launcher.UseServer(served->server->Url("/r"));
  for (auto _ : state) {
    state.PauseTiming();
    // Without this, later passes would find the bundles of the first one in the cache. Its time is
    // not counted.
    launcher.EmptyCache();
    state.ResumeTiming();
    if (!launcher.Run(Rez2::Rez2LoadAB2Downloader::DownloadManifest())) return state.SkipWithError("manifest failed");
    // Runs after the manifest, which says what to fetch. An empty result means success; anything
    // in it ends the benchmark with an error.
    if (!launcher.Run(Rez2::Rez2LoadAB2Downloader::DownloadAssetBundleList()).empty())
      return state.SkipWithError("bundles failed");
  }
  const double mb = static_cast<double>(served->release.bytes) / (1 << 20);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * served->release.bytes));
  // curl gets the same work in one call: the manifest and then the 50 bundles.
  std::vector<std::string> urls{served->server->Url("/r/" + Rez2::Rez2LoadAB2Config::Manifest())};
  for (const auto& n : served->release.names) urls.push_back(served->server->Url("/r/" + n));
  const double curl = CurlSeconds(urls);
  // A failed curl (-1) is shown as 0 rather than as a negative speed; 50 MiB in 0.1 s gives 500.
  state.counters["curl_MiB_per_s"] = curl > 0 ? mb / curl : 0;
  served->server->Stop();
  fs::remove_all(served->folder);
}
BENCHMARK(BM_LaunchDownloading50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
