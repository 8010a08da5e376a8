// How fast the round runs: one line check, and a whole 4-card round played headless by
// clicks in simulated time (the counter "x_realtime" is simulated seconds per wall second).
#include <benchmark/benchmark.h>

#include <chrono>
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
#include "platform/ui/Text.h"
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
  TestSupport::StartEngine(DataFolder());
  V_Module::RegisterWidgetsComponents();
  RegisterBingoComponents();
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

void BM_WholeFourCardRound(benchmark::State& state) {
  Platform::Log::SetLevel(Platform::Log::Level::Error);
  double simulated = 0, wall = 0;
  int seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    BuildScene(seed++);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const double t0 = Platform::Time::time;
    RoundTickets::PlayFromHome(4);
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
BENCHMARK(BM_WholeFourCardRound)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
