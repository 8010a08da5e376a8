// The hub of the bingo round on the game screen: the game-wide state every piece shares
// (the one pause flag, game over, the extra-ball offer, the card count), the number and
// daub notifications, and the start, end and pause-watch sequences of a round.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "bingo/BingoNum.h"
#include "bingo/SettlementData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"

namespace BINGO {

class BallsCtrl;
class BingoBoardsCtrl;
class BingoScoreBoard;
class BingoTile;
class GamePanel;

class GameHelper : public Platform::Behaviour {
 public:
  // Set in the game screen's template.
  Platform::Ptr<GamePanel> mGamePanel;
  Platform::Ptr<BingoScoreBoard> mBingoScoreBoard;
  Platform::Ptr<BingoBoardsCtrl> mBingoBoardsCtrl;
  Platform::Ptr<BallsCtrl> mBallsCtrl;

  SettlementData settlementData;

  static GameHelper* Instance() { return instance_.Get(); }

  static BingoNumType GetBingoNumType(int num) { return BINGO::GetBingoNumType(num); }
  // True while the saved guide step is below the end of the tutorial round.
  static bool IsGuideGame();

  // The ball caller's live lists (empty without a caller).
  static const std::vector<int>& shownNums();
  static const std::vector<int>& SelectedNums();
  static const std::vector<int>& NotSelectedNums();
  static bool CheckShownNum(int num);

  static bool IsPause() { return isPause; }
  static bool SetPause(bool p) { return isPause = p; }
  static bool IsGameOver() { return isGameOver; }
  // true starts the end-of-game sequence (stopping a running one).
  static void SetGameOver(bool g);
  static bool IsContinueGameAvailable() { return continueGameAvailable; }
  static void SetContinueGameAvailabe(bool available) { continueGameAvailable = available; }
  static int BingoBoardCount() { return bingoBoardCount; }
  static void SetBingoBoardCount(int count) { bingoBoardCount = count; }
  static bool IsIVPlay() { return isIVPlay; }
  static void SetIVPlay(bool played) { isIVPlay = played; }

  static void AddNewNumShownEvent(std::function<void(int)> callback) { OnNewNumShown.push_back(std::move(callback)); }
  static void DispatchNewNumShownEvent(int num);
  static void AddTileCheckEvent(std::function<void()> callback) { OnTileCheck.push_back(std::move(callback)); }
  static void DispatchTileCheckEvent();

  // Round control; each acts on the live hub and does nothing without one.
  static void StartGame();
  static void CheckGameOver();
  static void ContinueGame(int count);
  // The player leaves a running round: back to the home screen, with no settlement, wheel or
  // stage end; the spent tickets stay spent.
  static void LeaveRound();
  static void FocusGamePause();
  static int CheckBingo(int boardIndex, BingoTile* tile);
  static void UpdateScore(int score);
  static std::vector<BingoTile*> GetEmptyRewardTiles();
  static std::vector<BingoTile*> GetEmptyTiles();
  static bool CheckTileHasBoxReward();
  static bool HasRewardFlying();

  // Settlement and the cash wheel.
  static void SetGameStartResource();
  static void SetGameOverResource();
  static SettlementData GetSettlementData();
  // Asked once per round end: true every 3rd, 4th or 6th round by the cash balance.
  static bool CheckNeedShowCashWheel();

  static bool CheckBoxCashReward() { return checkBoxCashReward; }
  static void UpdateCheckBoxCashReward(bool value) { checkBoxCashReward = value; }
  // True at most once until reset.
  static bool CheckNeedShowBoxTip() { return std::exchange(needShowBoxTip, false); }
  static void ResetCheckNeedShowBoxTip() { needShowBoxTip = true; }
  // More than three rounds played in the player's life.
  static bool IsBeforeThreeGame();

  static int CashWheelShowTimes() { return cashWheelShowTimes; }

  bool IsStartSequenceRunning() const { return startRoutine_.IsRunning(); }
  bool IsGameOverSequenceRunning() const { return gameOverRoutine_.IsRunning(); }

  void Awake() override;
  // The game screen became active: a round starts, with the pause watcher.
  void OnEnable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "GameHelper"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine StartSequence();
  Platform::Routine RoundSetup();
  Platform::Routine GameOverSequence();
  Platform::Routine PauseWatch();
  static void LeaveGame();
  void SendStageEnd();

  static inline bool isPause = false;
  static inline bool isGameOver = true;
  static inline bool continueGameAvailable = false;
  static inline int bingoBoardCount = 0;
  static inline std::vector<std::function<void(int)>> OnNewNumShown;
  static inline std::vector<std::function<void()>> OnTileCheck;
  static inline int cashWheelShowTimes = 0;
  static inline bool checkBoxCashReward = true;
  static inline bool needShowBoxTip = true;
  static inline bool isIVPlay = false;

  Platform::RoutineHandle startRoutine_;
  Platform::RoutineHandle gameOverRoutine_;
  Platform::RoutineHandle pauseRoutine_;

  static inline Platform::Ptr<GameHelper> instance_;
  // Forgets the game-wide state and listeners (on Application::Reset()).
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
