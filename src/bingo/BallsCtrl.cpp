/*
 * Runs one coroutine per draw that calls a ball, counts its time down, shifts the queue and
 * repeats. StartBuildBall deals the numbers, then BuildBalls empties the queue and restarts the
 * coroutine. Balls are pooled: one that slides off the last slot is switched off and can be taken
 * again by NewBall. When the draw is used up the coroutine makes the offer, tells the listeners
 * and idles until ContinueBuildBall adds balls or the round is over.
 */
#include "bingo/BallsCtrl.h"

#include <string>

#include "audio/AudioManager.h"
#include "bingo/BingoBall.h"
#include "bingo/GameHelper.h"
#include "bingo/GamePanel.h"
#include "bingo/RoundLinks.h"
#include "bingo/RoundRandom.h"
#include "core/Extension.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Random.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/RewardManager.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

namespace Wait = Platform::Wait;

namespace {

// Compares the squared distance, so 1e-10 means closer than 0.00001 units; this absorbs float
// rounding left by a finished slide.
bool SamePlace(Platform::Vector2 a, Platform::Vector2 b) {
  const Platform::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

void BallsCtrl::Fields(Platform::FieldVisitor& v) {
  v.Field("mMaxBallCount", mMaxBallCount);
  v.Field("mBallShownDuration", mBallShownDuration);
  v.Field("mBallsLeft", mBallsLeft);
  v.Field("mSpeedUpButton", mSpeedUpButton);
  v.Field("mSpeed", mSpeed);
  v.Field("mBallPosTrans", mBallPosTrans);
  v.Field("mBingoBallTemplate", mBingoBallTemplate);
  v.Field("mBingoBallRoot", mBingoBallRoot);
}

void BallsCtrl::Awake() {
  if (mSpeedUpButton) Extension::AddClickEvent(mSpeedUpButton.Get(), [this] { OnSpeedUpButton(); });
  if (mBallsLeft) RewardManager::SetBingoBallTarget(mBallsLeft->gameObject());
}

void BallsCtrl::OnEnable() { RefreshSpeed(); }

void BallsCtrl::OnSpeedUpButton() {
  // The remainder is taken before adding 1, so 3 gives 1 and a press never gives 0, which would
  // freeze the countdown.
  mSpeedUpTimes = mSpeedUpTimes % 3 + 1;
  RefreshSpeed();
}

void BallsCtrl::RefreshSpeed() {
  if (mSpeed) mSpeed->text = "X" + std::to_string(mSpeedUpTimes);
}

void BallsCtrl::RefreshBallsLeft() {
  if (mBallsLeft) mBallsLeft->text = std::to_string(draw.BallsLeft());
}

void BallsCtrl::StartBuildBall() {
  draw.Prepare(GameHelper::IsGuideGame(), mMaxBallCount, RoundRandom::Deal());
  BuildBalls();
}

void BallsCtrl::BuildBalls() {
  // Only the calls are cleared, so BuildBalls on its own plays the same draw again from its end.
  draw.mShownNums.clear();
  for (auto& ball : mBallsPool)
    if (ball) ball->gameObject()->SetActive(false);
  mCurrentBall = nullptr;
  mCurrentNum = 0;
  RefreshBallsLeft();
  // Two running sequences would both call from this draw and add to the same elapsed_, so the old
  // one stops first.
  callRoutine_.Stop();
  callRoutine_ = StartCoroutine(CallingSequence());
}

void BallsCtrl::ContinueBuildBall(int count) {
  // No coroutine is started here: the one idling in CallingSequence sees the longer draw on its
  // next frame.
  draw.AddExtraBalls(count, RoundRandom::Extra());
}

BingoBall* BallsCtrl::NewBall() {
  BingoBall* ball = nullptr;
  for (auto& b : mBallsPool)
    if (b && !b->gameObject()->activeSelf()) {
      ball = b.Get();
      break;
    }
  if (!ball) {
    Platform::GameObject* root = mBingoBallRoot ? mBingoBallRoot.Get() : gameObject();
    Platform::GameObject* made = mBingoBallTemplate ? Platform::Instantiate(*mBingoBallTemplate, root) : nullptr;
    ball = made ? made->GetComponent<BingoBall>() : nullptr;
    if (!ball) return nullptr;
    mBallsPool.emplace_back(ball);
  }
  auto& t = ball->transform();
  // A ball that BuildBalls switched off in mid-slide may still have tweens, which would pull it
  // away from slot 0.
  Platform::Tween::Kill(ball->gameObject());
  if (!mBallPosTrans.empty() && mBallPosTrans[0]) t.SetPosition(mBallPosTrans[0]->transform().position());
  ball->gameObject()->SetActive(true);
  ball->gameObject()->SetAsLastSibling();
  t.localScale = {0, 0};
  // The newest ball grows to 1.1, and its slide to the next slot brings it back to 1.
  Platform::DOScale(t, 1.1f, 0.5f);
  return ball;
}

// Needs a ball left in the draw: NextNum gives 0 otherwise, and that 0 would be recorded as a
// call.
void BallsCtrl::CallNextBall() {
  const int num = draw.NextNum();
  mCurrentNum = num;
  GameHelper::DispatchNewNumShownEvent(num);
  draw.mShownNums.push_back(num);
  mCurrentBall = NewBall();
  if (mCurrentBall) {
    mCurrentBall->SetBall(num);
    mCurrentBall->SetProgress(1);
    mCurrentBall->UpdateUI();
  }
  AudioManager::PlayAudioBall(num);
  RefreshBallsLeft();
}

Platform::Routine BallsCtrl::OnBallUsedUp() {
  // The offer waits for the pop-ups in front of it (a slot machine, a box), so the half wheel
  // opens in its extra-ball mode and nothing overwrites it; a round that ended meanwhile
  // needs no offer.
  co_await Wait::Until([] { return PanelManager::IsPopUpQueueIdle() || GameHelper::IsGameOver(); });
  if (GameHelper::IsGameOver()) co_return;
  if (!GameHelper::IsContinueGameAvailable()) {
    GameHelper::SetGameOver(true);
    co_return;
  }
  // Cleared before the wheel opens, so unless something sets it again, running out a second time
  // takes the branch above and ends the round.
  GameHelper::SetContinueGameAvailabe(false);
  if (RoundLinks::InitAddBallWheel) RoundLinks::InitAddBallWheel(RewardType::BingoBall, 1);
  PanelManager::ShowPanel("HalfWheelPanel");
  // Without a half wheel in this build the offer cannot be made: it counts as declined.
  if (!PanelManager::GetPanel("HalfWheelPanel")) GameHelper::SetGameOver(true);
}

// A ball's slot is found from its position, so one still sliding matches no slot and is skipped.
// With the default 3.5 s, even triple speed leaves about 1.17 s per ball, longer than the 0.5 s
// slide.
void BallsCtrl::MoveQueue() {
  const int slots = static_cast<int>(mBallPosTrans.size());
  for (auto& ball : mBallsPool) {
    if (!ball || !ball->gameObject()->activeSelf()) continue;
    const Platform::Vector2 at = ball->transform().position();
    for (int i = 0; i < slots; ++i) {
      if (!mBallPosTrans[i] || !SamePlace(mBallPosTrans[i]->transform().position(), at)) continue;
      if (i < slots - 1)
        ball->MoveTo(mBallPosTrans[i + 1]->transform().position(), false);
      else
        ball->MoveTo(mBallPosTrans[i]->transform().position(), true);
      break;
    }
  }
}

Platform::Routine BallsCtrl::CallingSequence() {
  // The first ball waits for the start banner too: a pop-up closing under the banner unpauses
  // the round early, and a ball called then would hide behind "READY GO!".
  co_await Wait::Until([] {
    GameHelper* hub = GameHelper::Instance();
    const bool banner = hub && hub->mGamePanel && hub->mGamePanel->IsShowGameTip();
    return !GameHelper::IsPause() && !banner;
  });
  co_await Wait::Frame();
  elapsed_ = 0;
  while (true) {
    if (GameHelper::IsGameOver()) co_return;
    CallNextBall();
    while (elapsed_ < mBallShownDuration) {
      // A pause or a flying reward freezes the countdown: the time spent waiting here is not
      // added, only the frame that follows.
      co_await Wait::Until([] { return !GameHelper::IsPause() && !GameHelper::HasRewardFlying(); });
      co_await Wait::Frame();
      if (GameHelper::IsGameOver()) co_return;
      // At X2 a 3.5 s countdown takes 1.75 s of real time.
      elapsed_ += Platform::Time::deltaTime * static_cast<float>(mSpeedUpTimes);
      // Falls from 1 towards 0: 0.7 s into 3.5 s gives 0.8. The last step can dip below 0; the
      // ring clamps it and the field is reset after the loop.
      currentBallDisplayProgress = mBallShownDuration > 0 ? (mBallShownDuration - elapsed_) / mBallShownDuration : 0;
      if (mCurrentBall) {
        mCurrentBall->SetProgress(currentBallDisplayProgress);
        mCurrentBall->SetBall(mCurrentNum);
        mCurrentBall->UpdateUI();
      }
    }
    currentBallDisplayProgress = 0;
    elapsed_ = 0;
    if (draw.UsedUp()) {
      co_await OnBallUsedUp();
      for (auto& listener : onBallUsedUp) listener();
    }
    while (draw.UsedUp()) {
      co_await Wait::Frame();
      if (GameHelper::IsGameOver()) co_return;
    }
    // Slot 0 must be cleared before the next CallNextBall places a ball there; in the other order
    // the new ball would be moved on with the old one.
    MoveQueue();
  }
}

}  // namespace BINGO
