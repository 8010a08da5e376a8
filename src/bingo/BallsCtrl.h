// The ball caller: calls the draw one ball at a time at a set pace, shows each ball with a
// countdown ring, slides earlier balls along the visible queue, counts the balls left,
// offers extra balls once when the draw is used up and ends the round when none will come.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "bingo/BallDrawState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Button;
class GameObject;
class LayoutTemplate;
class Text;
}  // namespace Platform

namespace BINGO {

class BingoBall;

class BallsCtrl : public Platform::Behaviour {
 public:
  // Layout settings.
  int mMaxBallCount = 40;
  float mBallShownDuration = 3.5f;
  Platform::Ptr<Platform::Text> mBallsLeft;
  Platform::Ptr<Platform::Button> mSpeedUpButton;
  Platform::Ptr<Platform::Text> mSpeed;
  std::vector<Platform::Ptr<Platform::GameObject>> mBallPosTrans;  // slot 0: the new ball
  std::shared_ptr<Platform::LayoutTemplate> mBingoBallTemplate;
  Platform::Ptr<Platform::GameObject> mBingoBallRoot;

  BallDrawState draw;
  std::vector<Platform::Ptr<BingoBall>> mBallsPool;
  Platform::Ptr<BingoBall> mCurrentBall;
  int mCurrentNum = 0;
  int mSpeedUpTimes = 1;

  float CurrentBallDisplayProgress() const { return currentBallDisplayProgress; }
  bool IsCalling() const { return callRoutine_.IsRunning(); }

  // A new draw and a new calling sequence (it waits for the unpause).
  void StartBuildBall();
  void BuildBalls();
  // Extra balls: called next, the last picked first.
  void ContinueBuildBall(int count);
  void AddBallUsedUpEvent(std::function<void()> callback) { onBallUsedUp.push_back(std::move(callback)); }
  // 1 -> 2 -> 3 -> 1.
  void OnSpeedUpButton();

  void Awake() override;
  void OnEnable() override;
  std::string_view TypeName() const override { return "BallsCtrl"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine CallingSequence();
  void CallNextBall();
  Platform::Routine OnBallUsedUp();
  void MoveQueue();
  BingoBall* NewBall();
  void RefreshSpeed();
  void RefreshBallsLeft();

  std::vector<std::function<void()>> onBallUsedUp;
  float currentBallDisplayProgress = 0;
  float elapsed_ = 0;
  Platform::RoutineHandle callRoutine_;
};

}  // namespace BINGO
