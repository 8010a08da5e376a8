/*
 * Runs a bingo round from setup to the way home, as coroutines on the hub object, and gives the
 * other pieces static access to the hub's parts. Enabling the hub starts StartSequence and the
 * PauseWatch loop; SetGameOver(true) starts GameOverSequence, which waits for each panel to close
 * before it opens the next. The static calls go through Instance() and fall back to doing nothing,
 * zero, false or an empty list when the hub or the part they need is absent. The sequences and the
 * pause loop share the one pause flag, and isGameOver tells the end sequence whether a new round
 * has begun meanwhile.
 */
#include "bingo/GameHelper.h"

#include <algorithm>
#include <string>

#include "ads_analytics/AdjustEventManager.h"
#include "bingo/BallsCtrl.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoScoreBoard.h"
#include "bingo/CashWheelRule.h"
#include "bingo/GamePanel.h"
#include "bingo/RoundLinks.h"
#include "bingo/RoundRandom.h"
#include "bingo/RoundRecord.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"

namespace BINGO {

using Platform::Routine;
namespace Wait = Platform::Wait;

namespace {

// The list getters return references, so their empty fallback needs an object that outlives the
// call.
const std::vector<int> kNoNums;

// No pop-up on screen and none waiting: what the round queued has been shown.
bool NoPopUp() { return PanelManager::IsPopUpQueueIdle(); }
// PauseWatch uses this one test both to enter and to leave its pause, so the two can't disagree on
// what covers the round.
bool PopUpOrScratch() { return PanelManager::HasPopPanelShowing() || PanelManager::IsPanelShowing("ScratchPanel"); }
// The requested pointer is up, or it will not come up any more: it was tapped away in the
// frame it opened, its request was dropped, or there is no guide.
bool GuideShownOrDone() {
  // An unset hook counts as done, so the end of the tutorial round can't wait forever for a
  // pointer.
  return PanelManager::IsPanelShowing("GuidePanel") ||
         !(RoundLinks::IsGuidePointerWaiting && RoundLinks::IsGuidePointerWaiting());
}

}  // namespace

void GameHelper::Fields(Platform::FieldVisitor& v) {
  v.Field("mGamePanel", mGamePanel);
  v.Field("mBingoScoreBoard", mBingoScoreBoard);
  v.Field("mBingoBoardsCtrl", mBingoBoardsCtrl);
  v.Field("mBallsCtrl", mBallsCtrl);
}

void GameHelper::Awake() { instance_ = this; }

// instance_ is set again before the two calls because both are static and act on Instance(), not
// on this object.
void GameHelper::OnEnable() {
  instance_ = this;
  StartGame();
  FocusGamePause();
}

// Clears the pointer only while it still names this hub; another hub that has taken over since
// stays registered.
void GameHelper::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

// Turns false as soon as GameOverSequence saves the completed step, so code in that sequence has
// to ask before the save.
bool GameHelper::IsGuideGame() { return SaveManager::GetGameGuideStep() < GuideStep::Step_NewbieGuideCompleted; }

const std::vector<int>& GameHelper::shownNums() {
  GameHelper* h = Instance();
  return h && h->mBallsCtrl ? h->mBallsCtrl->draw.mShownNums : kNoNums;
}
const std::vector<int>& GameHelper::SelectedNums() {
  GameHelper* h = Instance();
  return h && h->mBallsCtrl ? h->mBallsCtrl->draw.mSelectedNums : kNoNums;
}
const std::vector<int>& GameHelper::NotSelectedNums() {
  GameHelper* h = Instance();
  return h && h->mBallsCtrl ? h->mBallsCtrl->draw.mNotSelectedNum : kNoNums;
}
bool GameHelper::CheckShownNum(int num) {
  const auto& shown = shownNums();
  return std::find(shown.begin(), shown.end(), num) != shown.end();
}

// The flag changes even without a live hub. Passing false only lowers it and leaves a running end
// sequence alone; that sequence reads the flag again before it goes home.
void GameHelper::SetGameOver(bool g) {
  isGameOver = g;
  if (!g) return;
  GameHelper* h = Instance();
  if (!h || !h->isActiveAndEnabled()) return;
  h->gameOverRoutine_.Stop();
  h->gameOverRoutine_ = h->StartCoroutine(h->GameOverSequence());
}

void GameHelper::DispatchNewNumShownEvent(int num) {
  // Listeners registered meanwhile count from the next call.
  const size_t n = OnNewNumShown.size();
  for (size_t i = 0; i < n; ++i) OnNewNumShown[i](num);
}

void GameHelper::DispatchTileCheckEvent() {
  const size_t n = OnTileCheck.size();
  for (size_t i = 0; i < n; ++i) OnTileCheck[i]();
}

// Replaces a start sequence still in progress. Each start runs StartSequence from the top, so each
// one also counts as a played round in the save.
void GameHelper::StartGame() {
  GameHelper* h = Instance();
  if (!h || !h->isActiveAndEnabled()) return;
  h->startRoutine_.Stop();
  h->startRoutine_ = h->StartCoroutine(h->StartSequence());
}

void GameHelper::CheckGameOver() {
  GameHelper* h = Instance();
  if (h && h->mBingoBoardsCtrl) h->mBingoBoardsCtrl->CheckGameOver();
}

void GameHelper::ContinueGame(int count) {
  GameHelper* h = Instance();
  if (h && h->mBallsCtrl) h->mBallsCtrl->ContinueBuildBall(count);
}

// Sets the flag directly, since SetGameOver(true) would start the settlement. The old value is
// read first: only a round still running is noted here, as GameOverSequence writes the record of a
// finished one.
void GameHelper::LeaveRound() {
  const bool running = !isGameOver;
  isGameOver = true;
  if (GameHelper* h = Instance()) {
    h->gameOverRoutine_.Stop();
    if (running) RoundRecord::Note(*h, IsGuideGame(), true);
  }
  LeaveGame();
}

// The old watcher is stopped first, so this hub has a single loop writing the pause flag.
void GameHelper::FocusGamePause() {
  GameHelper* h = Instance();
  if (!h || !h->isActiveAndEnabled()) return;
  h->pauseRoutine_.Stop();
  h->pauseRoutine_ = h->StartCoroutine(h->PauseWatch());
}

int GameHelper::CheckBingo(int boardIndex, BingoTile* tile) {
  GameHelper* h = Instance();
  return h && h->mBingoBoardsCtrl ? h->mBingoBoardsCtrl->CheckBingo(boardIndex, tile) : 0;
}

void GameHelper::UpdateScore(int score) {
  GameHelper* h = Instance();
  if (h && h->mBingoScoreBoard) h->mBingoScoreBoard->UpdateScore(score);
}

std::vector<BingoTile*> GameHelper::GetEmptyRewardTiles() {
  GameHelper* h = Instance();
  return h && h->mBingoBoardsCtrl ? h->mBingoBoardsCtrl->GetEmptyRewardTiles() : std::vector<BingoTile*>{};
}

std::vector<BingoTile*> GameHelper::GetEmptyTiles() {
  GameHelper* h = Instance();
  return h && h->mBingoBoardsCtrl ? h->mBingoBoardsCtrl->GetEmptyTiles() : std::vector<BingoTile*>{};
}

bool GameHelper::CheckTileHasBoxReward() {
  GameHelper* h = Instance();
  return h && h->mBingoBoardsCtrl && h->mBingoBoardsCtrl->CheckTileHasBoxReward();
}

bool GameHelper::HasRewardFlying() { return RoundLinks::HasRewardFlying && RoundLinks::HasRewardFlying(); }

// Until the round ends, the offset fields hold the opening balances, not gains.
void GameHelper::SetGameStartResource() {
  GameHelper* h = Instance();
  if (!h) return;
  h->settlementData.cashOffset = SaveManager::GetItem<int>(RewardType::Cash);
  h->settlementData.goldOffset = SaveManager::GetItem<int>(RewardType::Gold);
  h->settlementData.scratchCardOffset = SaveManager::GetItem<int>(RewardType::ScratchCard);
}

// Turns the opening balances into gains in place: cash of 1200 at the start and 1500 now leaves
// 300. It must run once per SetGameStartResource, because a second run would subtract the gain
// instead of the balance.
void GameHelper::SetGameOverResource() {
  GameHelper* h = Instance();
  if (!h) return;
  h->settlementData.cashOffset = SaveManager::GetItem<int>(RewardType::Cash) - h->settlementData.cashOffset;
  h->settlementData.goldOffset = SaveManager::GetItem<int>(RewardType::Gold) - h->settlementData.goldOffset;
  h->settlementData.scratchCardOffset =
      SaveManager::GetItem<int>(RewardType::ScratchCard) - h->settlementData.scratchCardOffset;
}

// A copy, whose meaning depends on the moment: opening balances during the round, gains after
// SetGameOverResource.
SettlementData GameHelper::GetSettlementData() {
  GameHelper* h = Instance();
  return h ? h->settlementData : SettlementData{};
}

// Every call counts a round, so this is no plain query. The threshold follows the current balance:
// with the counter at 2, a call at 29000 cents reaches 3 and returns true, while at 31000 cents
// four rounds are needed and it returns false.
bool GameHelper::CheckNeedShowCashWheel() {
  return CashWheelRule::CountRound(cashWheelShowTimes, SaveManager::GetItem<int>(RewardType::Cash));
}

bool GameHelper::IsBeforeThreeGame() { return SaveManager::BingoGameTimes() > 3; }

// Restores the same values as the initialisers in the class, so a new static member with round
// state needs a line here too. instance_ is left alone; OnDestroy clears it.
void GameHelper::ResetStatics() {
  isPause = false;
  isGameOver = true;
  continueGameAvailable = false;
  bingoBoardCount = 0;
  OnNewNumShown.clear();
  OnTileCheck.clear();
  cashWheelShowTimes = 0;
  checkBoxCashReward = true;
  needShowBoxTip = true;
  isIVPlay = false;
}

// The pause set here holds through the whole of RoundSetup, which lifts it once the start tip is
// gone.
Routine GameHelper::StartSequence() {
  isIVPlay = false;
  SaveManager::UpdateBingoGameTimes(1);
  SaveManager::UpdateDailyPlayBingoTimes(1);
  // The count was raised above, so Begin gets this round's number and not the previous one's.
  RoundRandom::Begin(SaveManager::BingoGameTimes(), ConfigManager::TablesDigestHex());
  // Taken before balls, boards and bonuses are set up, so what the round pays out falls into the
  // difference.
  SetGameStartResource();
  continueGameAvailable = true;
  SetPause(true);
  SetGameOver(false);
  checkBoxCashReward = true;
  co_await Wait::Frame();
  co_await RoundSetup();
}

// Sets the pieces up in a fixed order, at least a frame apart: score, balls, boards, extra bonus,
// start tip. Missing parts are skipped and the sequence still reaches the unpause.
Routine GameHelper::RoundSetup() {
  ResetCheckNeedShowBoxTip();
  if (mBingoScoreBoard) mBingoScoreBoard->ResetScore();
  co_await Wait::Frame();
  if (mBallsCtrl) mBallsCtrl->StartBuildBall();
  co_await Wait::Frame();
  // The card count must have been set through SetBingoBoardCount by now; it starts at 0.
  if (mBingoBoardsCtrl) mBingoBoardsCtrl->BuildBoard(bingoBoardCount);
  co_await Wait::Frame();
  if (RoundLinks::StartExtraBonus) RoundLinks::StartExtraBonus();
  co_await Wait::Frame();
  if (mGamePanel) mGamePanel->ShowGameStartTip();
  co_await Wait::Frame();
  co_await Wait::Until([this] { return !mGamePanel || !mGamePanel->IsShowGameTip(); });
  SetPause(false);
  co_await Wait::Frame();
  if (auto* analytics = AdjustEventManager::Instance())
    analytics->SendStageStartEvent(std::to_string(SaveManager::BingoGameTimes()));
}

// Looks every frame while nothing covers the round and every 0.1 s while something does, so the
// pause can outlast the last pop-up by about that long. It writes the flag only around a pop-up
// and otherwise leaves a pause set elsewhere in place.
Routine GameHelper::PauseWatch() {
  while (true) {
    if (PopUpOrScratch()) {
      SetPause(true);
      while (PopUpOrScratch()) co_await Wait::Seconds(0.1);
      SetPause(false);
    }
    co_await Wait::Frame();
  }
}

void GameHelper::LeaveGame() {
  PanelManager::HidePanel("GamePanel");
  PanelManager::ShowPanel("HomePanel");
  if (RoundLinks::InOrOutGame) RoundLinks::InOrOutGame();
}

// The round number goes out with its successor: after round 5 the event carries "5" and 6.
void GameHelper::SendStageEnd() {
  if (auto* analytics = AdjustEventManager::Instance()) {
    const int times = SaveManager::BingoGameTimes();
    analytics->SendStageEndEvent(std::to_string(times), times + 1, 0, 3);
  }
}

// The tutorial round takes the short way: guide pointer, stage end, home. Other rounds go through
// the over tip, settlement, a possible wheel and the replay panel. The gains are fixed at the top,
// so what the settlement and wheels grant later is not in them.
Routine GameHelper::GameOverSequence() {
  SetGameOverResource();
  RoundRecord::Note(*this, IsGuideGame(), false);
  co_await Wait::Seconds(0.1);
  if (IsGuideGame()) {
    SaveManager::UpdateGameGuideStep(GuideStep::Step_NewbieGuideCompleted);
    if (RoundLinks::ShowEventGuide) {
      RoundLinks::ShowEventGuide(GuideStep::Step_ShowFinishFirstBingoGameTip, gameObject());
      co_await Wait::Until(GuideShownOrDone);
    }
    co_await Wait::Frame();
    // Checked twice with a short gap, so that a pop-up queued just after the first check is waited
    // for as well.
    co_await Wait::Until(NoPopUp);
    co_await Wait::Seconds(0.1);
    co_await Wait::Until(NoPopUp);
    SendStageEnd();
    LeaveGame();
    co_return;
  }
  co_await Wait::Seconds(0.1);
  co_await Wait::Until(NoPopUp);
  if (mGamePanel) mGamePanel->ShowGameOverTip();
  co_await Wait::Frame();
  co_await Wait::Until([this] { return !mGamePanel || !mGamePanel->IsShowGameTip(); });
  co_await Wait::Frame();
  co_await Wait::Until(NoPopUp);
  PanelManager::AddNeedShowPanel("GameSettlementPanel");
  co_await Wait::Frame();
  // The panel was queued, not opened, so both states are tested; testing only for showing would
  // pass while it still waits its turn.
  co_await Wait::Until([] {
    return !PanelManager::IsPanelShowing("GameSettlementPanel") && !PanelManager::IsQueued("GameSettlementPanel");
  });
  SaveManager::Checkpoint("round end");  // after the settlement's grants
  // Being the first condition, the count advances at the end of every round that gets here, even
  // when the other wheel opens. The cash wheel takes precedence, so at most one wheel is opened.
  if (CheckNeedShowCashWheel())
    PanelManager::ShowPanel("CashWheelPanel");
  else if (SaveManager::IsPrizeDownload())
    PanelManager::ShowPanel("NormalWheelPanel");
  co_await Wait::Frame();
  // Both waits pass at once for a wheel that was not opened.
  co_await Wait::Until([] { return !PanelManager::IsPanelShowing("NormalWheelPanel"); });
  co_await Wait::Until([] { return !PanelManager::IsPanelShowing("CashWheelPanel"); });
  co_await Wait::Until(NoPopUp);  // what the wheels handed out comes first
  PanelManager::ShowPanel("RePlayPanel");
  co_await Wait::Frame();
  co_await Wait::Until([] { return !PanelManager::IsPanelShowing("RePlayPanel"); });
  co_await Wait::Frame();
  // The stage end goes out first: leaving hides the game screen, which ends this sequence.
  SendStageEnd();
  // A round started while the replay panel was up has lowered the flag in StartSequence, and then
  // the game screen stays.
  if (isGameOver) {
    LeaveGame();
    if (PanelManager::IsPanelShowing("HomePanel") && RoundLinks::ShowPlayButtonAni) RoundLinks::ShowPlayButtonAni();
  }
}

}  // namespace BINGO
