/*
 * Times the hot calls of the core code one at a time: event dispatch to ten listeners with and
 * without an argument, the reshowing of a pooled tip, and two kinds of text formatting. Set-up
 * stands before each timing loop, so the loop holds little but the measured call; the tip loop
 * also holds the hiding of the item. Only the tip benchmark starts the engine, and it stops it
 * again at its end.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>

#include "core/CoreRegistration.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "core/GameTipItem.h"
#include "basics/text/Format.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/templates/LayoutTemplate.h"
#include "support/GameHarness.h"

using namespace BINGO;

namespace {

struct Listener {
  int hits = 0;
  void OnEvent() { ++hits; }
  // any_cast<int> throws unless the value holds exactly an int, so the dispatch below passes the
  // int literal 1.
  void OnValue(const std::any& v) { hits += std::any_cast<int>(v); }
};

void BM_DispatchTenListeners(benchmark::State& state) {
  Listener listeners[10];
  const std::string key = "BenchNoArgs";
  for (auto& l : listeners) EventManager::AddEventListener(key, EventManager::Action0::Bind(&l, &Listener::OnEvent));
  for (auto _ : state) EventManager::DispatchEvent(key);
  // Reading a counter after the loop keeps the compiler from dropping the listeners' increments as
  // unused.
  benchmark::DoNotOptimize(listeners[9].hits);
}
BENCHMARK(BM_DispatchTenListeners);

void BM_DispatchTenListenersOneArgument(benchmark::State& state) {
  Listener listeners[10];
  const std::string key = "SendRewardiPhone.bench";
  for (auto& l : listeners) EventManager::AddEventListener(key, EventManager::Action1::Bind(&l, &Listener::OnValue));
  for (auto _ : state) EventManager::DispatchEvent(key, 1);
  benchmark::DoNotOptimize(listeners[9].hits);
}
BENCHMARK(BM_DispatchTenListenersOneArgument);

// One pooled tip shown per iteration: the idle item of the same text starts over.
void BM_ShowPooledTip(benchmark::State& state) {
  TestSupport::StartEngine();
  RegisterCoreComponents();
  auto* scene = Platform::GameObject::Create("Game");
  // Inactive until the template and the root are set, so that the manager becomes active with both
  // in place.
  scene->SetActive(false);
  auto* root = Platform::GameObject::Create("Tips", scene);
  auto* gm = scene->AddComponent<GameManager>();
  gm->mGameTipItemTemplate = Platform::LayoutTemplate::Parse(
      R"({"name": "Tip", "components": [{"component": "CanvasGroup"},
          {"component": "GameTipItem", "mTip": "Label", "mCanvasGroup": "."}],
          "children": [{"name": "Label", "components": [{"component": "Text"}]}]})",
      "bench", "layouts/Tip");
  gm->mGameTipItemRoot = root;
  scene->SetActive(true);
  // Fills the pool before timing: the loop takes mGameTipItems[0], which must exist by then.
  GameManager::ShowGameTip("Short video not ready!");
  for (auto _ : state) {
    // Back to the pool, then shown again.
    gm->mGameTipItems[0]->gameObject()->SetActive(false);
    GameManager::ShowGameTip("Short video not ready!");
  }
  // Stays at 1 as long as each pass reuses the idle item; a larger number means that new items
  // were made.
  state.counters["pool"] = static_cast<double>(gm->mGameTipItems.size());
  TestSupport::StopEngine();
}
BENCHMARK(BM_ShowPooledTip);

void BM_FormatCash(benchmark::State& state) {
  int cents = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Extension::GetCashText(cents++));
}
BENCHMARK(BM_FormatCash);

void BM_FormatComposite(benchmark::State& state) {
  float v = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Format("{0:D2}:{1:D2} {2:N1}", 3, 7, v));
    v += 0.37f;
  }
}
BENCHMARK(BM_FormatComposite);

}  // namespace

BENCHMARK_MAIN();
