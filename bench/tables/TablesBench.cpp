/*
 * Times three operations with Google Benchmark: applying the text of the files in the tables
 * folder, creating a save store that loads its records, and saving those records. Each benchmark
 * builds its own headless scene first, outside the timed loop, with the built-in tables bound and
 * a preferences file in a temporary folder. The scene resets process-wide engine state and its
 * folder is named by process id alone, so only one may exist at a time.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Clock.h"
#include "platform/system/PlayerPrefs.h"
#include "tables/ConfigManager.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(BINGO_SOURCE_DIR) / "content";

// A headless scene with the table holder on the built-in tables and a preferences file.
struct Scene {
  Scene() {
    Platform::Application::Reset();
    Platform::Application::SetHeadless(true);
    folder = std::filesystem::temp_directory_path() / ("tables-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Platform::PlayerPrefs::Open(folder / "prefs.db");
    Platform::Clock::Set(Platform::DateTime(2026, 3, 10, 12, 0, 0));
    auto* object = Platform::GameObject::Create("ConfigManager", Platform::GameObject::StagingArea());
    // Bound while still in the staging area, so the tables are in place before the object moves to
    // the scene root and the first frame runs.
    object->AddComponent<BINGO::ConfigManager>()->Bind(BINGO::TableSet::FromBuiltin(kContent / "builtin"));
    object->SetParent(nullptr);
    Platform::Application::Step(1);
  }
  ~Scene() {
    Platform::Application::Reset();
    // Closed before the folder that holds its file is deleted.
    Platform::PlayerPrefs::Close();
    std::filesystem::remove_all(folder);
  }
  BINGO::SaveManager* MakeStore() {
    auto* store = Platform::GameObject::Create("SaveManager")->AddComponent<BINGO::SaveManager>();
    Platform::Application::Step(1);
    return store;
  }
  std::filesystem::path folder;
};

std::vector<std::pair<std::string, std::string>> TableTexts() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& entry : std::filesystem::directory_iterator(kContent / "tables")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    texts.emplace_back(entry.path().stem().string(), text.str());
  }
  return texts;
}

void BM_ApplyAllTableTexts(benchmark::State& state) {
  Scene scene;
  // Read up front, so disk access stays out of the timing.
  const auto texts = TableTexts();
  for (auto _ : state)
    for (const auto& [name, text] : texts) BINGO::ConfigManager::SetData(name, text);
  state.counters["tables"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_ApplyAllTableTexts)->Unit(benchmark::kMicrosecond);

void BM_LoadFiveRecords(benchmark::State& state) {
  Scene scene;
  BINGO::SaveManager* store = scene.MakeStore();
  // Writes the records the timed loads will read; the store is then destroyed, leaving none
  // alongside those created in the loop.
  BINGO::SaveManager::Save();
  Platform::DestroyImmediate(store->gameObject());
  for (auto _ : state) {
    auto* object = Platform::GameObject::Create("SaveManager");
    object->AddComponent<BINGO::SaveManager>();  // Awake reads the five records
    state.PauseTiming();
    Platform::DestroyImmediate(object);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadFiveRecords)->Unit(benchmark::kMicrosecond);

void BM_SaveFiveRecords(benchmark::State& state) {
  Scene scene;
  scene.MakeStore();
  int gold = 0;
  for (auto _ : state) {
    // Counts 1, 2, 3 and so on, so successive saves carry different item data.
    BINGO::SaveManager::GetItemData().Gold = ++gold;
    BINGO::SaveManager::Save();
  }
}
BENCHMARK(BM_SaveFiveRecords)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
