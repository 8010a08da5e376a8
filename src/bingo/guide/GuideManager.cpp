/*
 * Runs the tutorial as coroutines that poll the screen state and open the guide panel when the way
 * is clear. Each kind of sequence has its own handle, and starting one stops its predecessor. The
 * list and prize sequences don't open the panel themselves but call ShowEventGuide, so they share
 * the single pointer routine with direct requests. Awake fills the round's links and Start
 * launches the start sequence. Separately, ShowItem and HideItem raise objects above the overlay
 * and keep their earlier canvas settings in a map keyed by instance id.
 */
#include "bingo/guide/GuideManager.h"

#include <map>

#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "bingo/guide/GuidePanel.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ResetHooks.h"
#include "platform/system/Log.h"
#include "platform/ui/Canvas.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

using Platform::GameObject;
using Platform::Ptr;
using Platform::Routine;
namespace Wait = Platform::Wait;

namespace {

constexpr std::string_view kGuidePanel = "GuidePanel";
constexpr std::string_view kGamePanel = "GamePanel";

bool NoPopUp() { return !PanelManager::HasPopPanelShowing(); }
bool GameScreenShowing() { return PanelManager::IsPanelShowing(kGamePanel); }

// A lifted object: its canvas, and what that canvas was before (or that it was added).
struct Lifted {
  Ptr<GameObject> object;
  Ptr<Platform::Canvas> canvas;
  bool added = false;
  bool overrideSorting = false;
  std::string layer;
  int order = 0;
};
// Built on first use, so it doesn't depend on the order of static initialisation. It belongs to
// the file rather than to a manager because ShowItem and HideItem are static.
std::map<uint64_t, Lifted>& LiftedItems() {
  static std::map<uint64_t, Lifted> items;
  return items;
}
void ForgetLiftedItems() { LiftedItems().clear(); }
const bool resetHooked = Platform::ResetHooks::Add(&ForgetLiftedItems);

}  // namespace

void GuideManager::Fields(Platform::FieldVisitor& v) {
  v.Field("mFirstBingoTile", mFirstBingoTile);
  v.Field("mMenuCashBar", mMenuCashBar);
  v.Field("mMenuGoldBar", mMenuGoldBar);
  v.Field("mHomePlayButton", mHomePlayButton);
  v.Field("mGamePropTrans", mGamePropTrans);
  v.Field("mGameBoxTrans", mGameBoxTrans);
  v.Field("mGameScratchTrans", mGameScratchTrans);
  v.Field("mPuzzleTrans", mPuzzleTrans);
  v.Field("isHomePanel", isHomePanel);
}

void GuideManager::Awake() {
  MonoSingleton::Awake();
  // Only the singleton instance fills the links here and runs the start sequence in Start; a
  // second manager does neither.
  if (IsInstance()) LinkRound();
}

void GuideManager::Start() {
  if (IsInstance()) UpdateGuide();
}

void GuideManager::OnDestroy() { LiftedItems().clear(); }

// Each link looks up Instance() when it is called instead of capturing a manager. With no instance
// the call does nothing, or answers null or false.
void GuideManager::LinkRound() {
  RoundLinks::ShowEventGuide = [](GuideStep step, GameObject* target) {
    if (auto* g = Instance()) g->ShowEventGuide(step, target);
  };
  RoundLinks::SetFirstBingoTile = [](GameObject* tile) {
    if (auto* g = Instance()) g->SetFirstBingoTile(tile);
  };
  RoundLinks::GetGameBoxTrans = []() -> GameObject* {
    auto* g = Instance();
    return g ? g->GetGameBoxTrans() : nullptr;
  };
  RoundLinks::SetGameBoxTrans = [](GameObject* target) {
    if (auto* g = Instance()) g->SetGameBoxTrans(target);
  };
  RoundLinks::SetGameScratchTrans = [](GameObject* target) {
    if (auto* g = Instance()) g->SetGameScratchTrans(target);
  };
  RoundLinks::IsGuidePointerWaiting = [] {
    auto* g = Instance();
    return g && g->IsPointerWaiting();
  };
}

void GuideManager::UpdateGuide() {
  // A request made while the manager is inactive is dropped, not kept for later; the other public
  // starters follow the same rule.
  if (!isActiveAndEnabled()) return;
  startRoutine_.Stop();
  startRoutine_ = StartCoroutine(StartSequence());
}

void GuideManager::ShowEventGuide(GuideStep step, GameObject* target) {
  if (!isActiveAndEnabled()) return;
  pointerRoutine_.Stop();
  pointerRoutine_ = StartCoroutine(PointerSequence(step, target));
}

void GuideManager::ShowEventGuide(std::vector<std::pair<GuideStep, GameObject*>> steps) {
  if (!isActiveAndEnabled()) return;
  // The list can wait a long time between steps, so the targets are held as Ptr, whose liveness
  // can be checked, rather than as raw pointers.
  std::vector<std::pair<GuideStep, Ptr<GameObject>>> held;
  for (auto& [step, target] : steps) held.emplace_back(step, target);
  listRoutine_.Stop();
  listRoutine_ = StartCoroutine(PointerList(std::move(held)));
}

void GuideManager::ShowPrizeGuide() {
  if (!isActiveAndEnabled()) return;
  prizeRoutine_.Stop();
  prizeRoutine_ = StartCoroutine(PrizeGuide());
}

void GuideManager::OpenPanel(GuideStep step, GameObject* target) {
  GuidePanel::InitPanel(step, target, isHomePanel);
  PanelManager::ShowPanel(kGuidePanel);
}

Routine GuideManager::StartSequence() {
  co_await Wait::Seconds(2);
  // The save store is a start-up object of the loading sequence, which may still be running.
  co_await Wait::Until([] { return SaveManager::Instance() != nullptr; });
  if (SaveManager::GetGameGuideStep() < GuideStep::Step_NewbieGuideCompleted) {
    // An unfinished tutorial always starts from scratch.
    SaveManager::ResetAllItem();
    SaveManager::ResetGuide();
    co_await Wait::Until([] { return GameScreenShowing(); });
    co_await Wait::Seconds(1);
    // The tile is registered from outside through SetFirstBingoTile, possibly after the game
    // screen shows, and the panel needs it as its target.
    co_await Wait::Until([this] { return mFirstBingoTile.IsAlive(); });
    co_await Wait::Until([] { return !GameHelper::IsPause(); });
    co_await Wait::Until(NoPopUp);
    OpenPanel(GuideStep::Step_ClickFirstTile, mFirstBingoTile.Get());
    co_await Wait::Until(NoPopUp);
    co_await Wait::Until([] { return GameHelper::IsGameOver(); });
  }
  // Reached with the tutorial just played or already finished earlier. The step is read again
  // below because it can change during the round.
  co_await Wait::Until([] { return !GameScreenShowing(); });
  // Tests for exactly this step and moves it on before the panel opens, so a later run of the
  // sequence finds another step and doesn't show the panel again.
  if (SaveManager::GetGameGuideStep() == GuideStep::Step_NewbieGuideCompleted) {
    SaveManager::UpdateGameGuideStep(GuideStep::Step_BackHomeGuide);
    PanelManager::ShowPanel("PraisePanel");
  }
  co_await Wait::Frame();
}

Routine GuideManager::PointerSequence(GuideStep step, Ptr<GameObject> target) {
  co_await Wait::Seconds(0.1);
  co_await Wait::Until(NoPopUp);
  co_await Wait::Until([] { return !PanelManager::IsPanelShowing("ScratchPanel"); });
  co_await Wait::Until([] { return !PanelManager::IsPanelShowing(kGuidePanel); });
  co_await Wait::Frame();
  // One pop-up can follow another. If a new one appears during the 0.1 second pause, the loop
  // waits for that one too, so the pointer opens only after a gap that ends with none showing.
  do {
    co_await Wait::Until(NoPopUp);
    co_await Wait::Seconds(0.1);
  } while (!NoPopUp());
  // The waits above have no time limit, so the target may have been destroyed meanwhile.
  if (!target.IsAlive()) {
    Platform::Log::Warn("GuideManager: the target of step " + std::to_string(static_cast<int>(step)) +
                        " is gone; no pointer shown");
    co_return;
  }
  OpenPanel(step, target.Get());
}

Routine GuideManager::PointerList(std::vector<std::pair<GuideStep, Ptr<GameObject>>> steps) {
  for (auto& [step, target] : steps) {
    ShowEventGuide(step, target.Get());
    // The pointer routine ends when the panel has been opened or the target was found gone, not
    // when the player closes the panel. The next step's own wait for the guide panel to disappear
    // keeps two pointers from overlapping. If another request replaces this step's pointer, the
    // list waits for that one instead.
    co_await Wait::Until([this] { return !pointerRoutine_.IsRunning(); });
  }
}

Routine GuideManager::PrizeGuide() {
  co_await Wait::Until([] { return !GameScreenShowing(); });
  // The target is read after the wait, so one registered while the game screen was still showing
  // is used.
  ShowEventGuide(GuideStep::Step_ShowPuzzleGuide, mPuzzleTrans.Get());
}

void GuideManager::ShowItem(GameObject* target) {
  if (!target) return;
  auto& items = LiftedItems();
  auto it = items.find(target->GetInstanceID());
  // Lifting twice must not save the lifted state ("Pop3", order 10) as the original one, or
  // HideItem would restore that. An entry whose canvas is gone is stale and gets overwritten
  // below.
  if (it != items.end() && it->second.canvas.IsAlive()) return;  // already lifted
  Lifted l;
  l.object = target;
  Platform::Canvas* canvas = target->GetComponent<Platform::Canvas>();
  if (canvas) {
    l.overrideSorting = canvas->overrideSorting;
    l.layer = canvas->sortingLayerName;
    l.order = canvas->sortingOrder;
  } else {
    canvas = target->AddComponent<Platform::Canvas>();
    l.added = true;
  }
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "Pop3";
  canvas->sortingOrder = 10;
  l.canvas = canvas;
  items[target->GetInstanceID()] = std::move(l);
}

void GuideManager::HideItem(GameObject* target) {
  if (!target) return;
  auto& items = LiftedItems();
  auto it = items.find(target->GetInstanceID());
  if (it == items.end()) return;
  // Moved out before the erase, which destroys the map's entry. Erasing first also means the
  // object counts as not lifted on every path below, even when its canvas is already gone.
  Lifted l = std::move(it->second);
  items.erase(it);
  if (!l.canvas.IsAlive()) return;
  if (l.added) {
    Platform::Destroy(l.canvas.Get());
    // Out of the draw order at once; the component goes at the end of the frame.
    l.canvas->overrideSorting = false;
    l.canvas->SetEnabled(false);
  } else {
    l.canvas->overrideSorting = l.overrideSorting;
    l.canvas->sortingLayerName = l.layer;
    l.canvas->sortingOrder = l.order;
  }
}

bool GuideManager::IsItemShown(const GameObject* target) {
  if (!target) return false;
  auto& items = LiftedItems();
  auto it = items.find(target->GetInstanceID());
  return it != items.end() && it->second.canvas.IsAlive();
}

}  // namespace BINGO
