// How fast the round runs: one line check; whole 1-, 2- and 4-card rounds played headless by
// clicks in simulated time (the counter "x_realtime" is simulated seconds per wall second),
// with the resource cache kept from round to round as a player's process keeps it; and the
// frames of such rounds updated and drawn by the software renderer at 540 x 960 (p50 and p90
// of a frame, beside an empty frame measured the same way).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <nlohmann/json.hpp>
#include <string>

#include "bingo/BallsCtrl.h"
#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/GameSettlementPanel.h"
#include "bingo/LineCheck.h"
#include "bingo/BingoRegistration.h"
#include "bingo/RoundTickets.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Clock.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"
#include "platform/engine/Scene.h"
#include "platform/system/Log.h"
#include "screens/panels/PanelManager.h"
#include "support/GameHarness.h"
#include "tables/ConfigManager.h"
#include "tables/TableSet.h"
#include "widgets/WidgetsRegistration.h"

using namespace BINGO;
using Platform::Application;

namespace {

std::string DataFolder() {
#ifdef BINGO_DATA_DIR
  return BINGO_DATA_DIR;
#else
  return std::string(BINGO_SOURCE_DIR) + "/content";
#endif
}

void BuildScene(int seed) {
  // The first round starts the engine; later ones keep its registries and the decoded assets.
  static bool started = false;
  if (!started) {
    TestSupport::StartEngine(DataFolder());
    // Large images kept at the size a 540 x 960 output draws them, as the game boots.
    Platform::Texture2D::SetLoadScale(0.5f);
    V_Module::RegisterWidgetsComponents();
    RegisterBingoComponents();
    started = true;
  } else {
    Application::Reset();
    Application::SetHeadless(true);
  }
  Platform::PlayerPrefs::OpenInMemory();
  Platform::Random::InitState(seed);
  auto* managers = Platform::GameObject::Create("Managers", Platform::GameObject::StagingArea());
  managers->AddComponent<ConfigManager>()->Bind(TableSet::FromBuiltin(std::string(BINGO_SOURCE_DIR) + "/content/builtin"));
  managers->AddComponent<SaveManager>();
  auto* canvas = Platform::GameObject::Create("Canvas");
  canvas->AddComponent<Platform::Canvas>();
  auto* panels = managers->AddComponent<PanelManager>();
  panels->panelConfig = PanelConfig::FromJson(nlohmann::json::parse(R"({"panelDatas": [
    {"panelName": "GamePanel", "PanelType": "BasicPanel", "template": "GamePanel"},
    {"panelName": "GameSettlementPanel", "PanelType": "PopPanel", "template": "GameSettlementPanel"},
    {"panelName": "RePlayPanel", "PanelType": "PopPanel", "template": "RePlayPanel"}]})"));
  panels->panelRoot = canvas;
  managers->SetParent(nullptr);
  Application::Step(2);
  SaveManager::UpdateGameGuideStep(GuideStep::Step_NewbieGuideCompleted);
}

// Taps every called tile in view; switches pairs when the pair in view has nothing to tap.
void Bot() {
  GameHelper* hub = GameHelper::Instance();
  if (!hub || !hub->isActiveAndEnabled() || GameHelper::IsPause()) return;
  BingoBoardsCtrl& ctrl = *hub->mBingoBoardsCtrl;
  bool tapped = false, waiting = false;
  for (int card = 1; card <= 4; ++card) {
    BingoBoard* board = ctrl.GetBoard(card);
    for (int i = 0; i < 25; ++i) {
      BingoTile* tile = board->GetTile(i);
      if (!tile->IsShowNotice() || tile->IsChecked()) continue;
      if (Platform::Input::Click(tile->gameObject()))
        tapped = true;
      else
        waiting = true;  // on the pair out of view
    }
  }
  if (!tapped && waiting && Platform::Time::frameCount % 30 == 0) Platform::Input::Click(ctrl.mSwitchButton->gameObject());
}

void BM_LineCheck(benchmark::State& state) {
  Platform::RandomGenerator rng(5);
  std::vector<std::pair<uint32_t, int>> cases;
  for (int i = 0; i < 1024; ++i) cases.emplace_back(rng.NextUInt32() & 0x1FFFFFFu, rng.Range(0, 25));
  std::vector<int> tiles;
  tiles.reserve(32);
  size_t k = 0;
  for (auto _ : state) {
    tiles.clear();
    const auto& [mask, index] = cases[k++ & 1023];
    benchmark::DoNotOptimize(LineCheck::CountLines(mask, index, &tiles));
  }
}
BENCHMARK(BM_LineCheck);

void BM_WholeRound(benchmark::State& state) {
  Platform::Log::SetLevel(Platform::Log::Level::Error);
  const int cards = static_cast<int>(state.range(0));
  double simulated = 0, wall = 0;
  int seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    BuildScene(seed++);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const double t0 = Platform::Time::time;
    RoundTickets::PlayFromHome(cards);
    const bool done = Application::RunUntil([] {
      Bot();
      return PanelManager::IsPanelShowing("GameSettlementPanel");
    }, 1200);
    if (!done) state.SkipWithError("the round did not reach its settlement");
    simulated += Platform::Time::time - t0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["sim_seconds_per_round"] = simulated / state.iterations();
  state.counters["x_realtime"] = wall > 0 ? simulated / wall : 0;
  Application::Reset();
}
BENCHMARK(BM_WholeRound)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(5);

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

// 20 simulated seconds of a round, each frame timed: update and drawing at 540 x 960 by the
// software renderer. First argument: the card count (0: an empty scene, the reference);
// second: 0 draws every frame whole, 1 draws as the window does (only what changed).
void BM_RoundFrame_UpdateAndRender(benchmark::State& state) {
  Platform::Log::SetLevel(Platform::Log::Level::Error);
  const int cards = static_cast<int>(state.range(0));
  Platform::UIRenderer::skipUnchangedFrames = state.range(1) != 0;
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    BuildScene(7);
    Platform::UIRenderer::ReleaseTarget();
    Platform::UIRenderer::CreateOffscreen(540, 960);
    Platform::UIRenderer::renderEveryFrame = true;
    if (cards > 0) {
      RoundTickets::PlayFromHome(cards);
    } else {
      Platform::SceneManager::ResetActiveScene();
      Application::Step(2);
    }
    state.ResumeTiming();
    const double end = Platform::Time::time + 20;
    while (Platform::Time::time < end) {
      if (cards > 0) {
        Bot();
        if (PanelManager::IsPanelShowing("GameSettlementPanel")) break;
      }
      const auto t = std::chrono::steady_clock::now();
      Application::Frame(Application::headlessDelta);
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
    }
  }
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p50_ms"] = Percentile(frames, 0.5);
  state.counters["p90_ms"] = Percentile(frames, 0.9);
  Platform::UIRenderer::renderEveryFrame = false;
  Platform::UIRenderer::skipUnchangedFrames = false;
  Platform::UIRenderer::ReleaseTarget();
  Application::Reset();
}
BENCHMARK(BM_RoundFrame_UpdateAndRender)
    ->ArgsProduct({{0, 1, 2, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
