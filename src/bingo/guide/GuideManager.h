// Decides when a tutorial pointer shows and on what: the start sequence of the program (the
// scripted first round and the rating request after it), one pointer sequence at a time
// (a newer request replaces a waiting older one), and the screen objects the screens
// register as pointer targets.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "basics/SceneSingleton.h"
#include "basics/GuideStep.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"

namespace BINGO {

class GuideManager : public Module_Singleton::MonoSingleton<GuideManager> {
 public:
  // Targets registered by the screens.
  Platform::Ptr<Platform::GameObject> mFirstBingoTile;
  Platform::Ptr<Platform::GameObject> mMenuCashBar;
  Platform::Ptr<Platform::GameObject> mMenuGoldBar;
  Platform::Ptr<Platform::GameObject> mHomePlayButton;
  Platform::Ptr<Platform::GameObject> mGamePropTrans;
  Platform::Ptr<Platform::GameObject> mGameBoxTrans;
  Platform::Ptr<Platform::GameObject> mGameScratchTrans;
  Platform::Ptr<Platform::GameObject> mPuzzleTrans;
  // The registered cash bar is the home screen's, not the game screen's.
  bool isHomePanel = false;

  void SetFirstBingoTile(Platform::GameObject* target) { mFirstBingoTile = target; }
  Platform::GameObject* GetFirstBingoTile() const { return mFirstBingoTile.Get(); }
  void SetMenuCashBar(Platform::GameObject* target, bool homePanel) {
    mMenuCashBar = target;
    isHomePanel = homePanel;
  }
  Platform::GameObject* GetMenuCashBar() const { return mMenuCashBar.Get(); }
  void SetMenuGoldBar(Platform::GameObject* target) { mMenuGoldBar = target; }
  Platform::GameObject* GetMenuGoldBar() const { return mMenuGoldBar.Get(); }
  void SetHomePlayButton(Platform::GameObject* target) { mHomePlayButton = target; }
  Platform::GameObject* GetHomePlayButton() const { return mHomePlayButton.Get(); }
  void SetGamePropTrans(Platform::GameObject* target) { mGamePropTrans = target; }
  Platform::GameObject* GetGamePropTrans() const { return mGamePropTrans.Get(); }
  void SetGameBoxTrans(Platform::GameObject* target) { mGameBoxTrans = target; }
  Platform::GameObject* GetGameBoxTrans() const { return mGameBoxTrans.Get(); }
  void SetGameScratchTrans(Platform::GameObject* target) { mGameScratchTrans = target; }
  Platform::GameObject* GetGameScratchTrans() const { return mGameScratchTrans.Get(); }
  void SePuzzleTrans(Platform::GameObject* target) { mPuzzleTrans = target; }
  Platform::GameObject* GetPuzzleTrans() const { return mPuzzleTrans.Get(); }

  // (Re)starts the start sequence; runs when the manager starts.
  void UpdateGuide();
  // Shows the pointer of `step` on `target` once nothing is in the way; replaces a pointer
  // request that is still waiting. A target that is gone by then shows nothing.
  void ShowEventGuide(GuideStep step, Platform::GameObject* target);
  // The pointers one after another, each once the previous pointer sequence has ended.
  void ShowEventGuide(std::vector<std::pair<GuideStep, Platform::GameObject*>> steps);
  // The prize button's pointer, once the game screen is not showing.
  void ShowPrizeGuide();

  // Lifts a screen object above the guide's overlay (its own canvas in "Pop3", order 10) and
  // puts it back. A canvas the object had before is restored, one added here is removed.
  static void ShowItem(Platform::GameObject* target);
  static void HideItem(Platform::GameObject* target);
  static bool IsItemShown(const Platform::GameObject* target);

  bool IsStartSequenceRunning() const { return startRoutine_.IsRunning(); }
  bool IsPointerWaiting() const { return pointerRoutine_.IsRunning(); }

  // The round's calls into the guide (RoundLinks); filled when the manager is created.
  static void LinkRound();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "GuideManager"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine StartSequence();
  Platform::Routine PointerSequence(GuideStep step, Platform::Ptr<Platform::GameObject> target);
  Platform::Routine PointerList(std::vector<std::pair<GuideStep, Platform::Ptr<Platform::GameObject>>> steps);
  Platform::Routine PrizeGuide();
  void OpenPanel(GuideStep step, Platform::GameObject* target);

  Platform::RoutineHandle startRoutine_;
  Platform::RoutineHandle pointerRoutine_;
  Platform::RoutineHandle listRoutine_;
  Platform::RoutineHandle prizeRoutine_;
};

}  // namespace BINGO
