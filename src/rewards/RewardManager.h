// Every reward won with on-screen feedback goes through here: the count is credited to the
// save store at once, a counter board pops up for kinds without a permanent counter, and a
// handful of icons spread from where the reward came from and fly to the counter showing it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "platform/engine/ResetHooks.h"

namespace Platform {
class GameObject;
class LayoutTemplate;
}  // namespace Platform

namespace BINGO {

class FlyItem;
class RewardBoard;

class RewardManager : public Platform::Behaviour {
 public:
  // Set in the manager's template. The board root lays its children out.
  std::shared_ptr<Platform::LayoutTemplate> mRewardBoardTemplate;
  Platform::Ptr<Platform::GameObject> mBoardItemRoot;
  std::shared_ptr<Platform::LayoutTemplate> mFlyItemTemplate;
  Platform::Ptr<Platform::GameObject> mFlyItemRoot;

  // Pools; they only grow. An inactive member is free.
  std::vector<Platform::Ptr<RewardBoard>> mRewardBoard;
  std::vector<Platform::Ptr<FlyItem>> mFlyItems;

  // Timings of a flying icon (seconds) and the spread around its start (world units).
  static constexpr float kSpreadTimeMin = 0.2f, kSpreadTimeMax = 0.3f;
  static constexpr float kWaitMin = 0.3f, kWaitMax = 0.6f;
  static constexpr float kFlightMin = 0.5f, kFlightMax = 1.0f;
  static constexpr float kShrinkTime = 0.3f;
  static constexpr float kSpread = 1;
  static constexpr float kTargetPopScale = 1.3f, kTargetPopTime = 0.05f;

  // Counters registered by the screens when they are made. The menu bar rolls its gold
  // (coins) and cash (dollars) counters; the game screen its scratch cards (hundredths).
  static inline Platform::Ptr<Platform::Behaviour> MenuPanel;
  static inline Platform::Ptr<Platform::Behaviour> GamePanel;
  static inline Platform::Ptr<Platform::GameObject> mGoldTarget;
  static inline Platform::Ptr<Platform::GameObject> mCashTarget;
  static inline Platform::Ptr<Platform::GameObject> mGameScratchCardTarget;
  static inline Platform::Ptr<Platform::GameObject> mBingoBallTarget;

  static RewardManager* Instance() { return instance_.Get(); }

  // A screen whose content fills the boards' usual place moves their column to `y` (from the
  // screen's top edge, downwards negative) while it shows, and puts it back when it hides.
  static void SetBoardTop(float y);
  static void ResetBoardTop();

  static void SetMenu(Platform::Behaviour* menu, std::function<void(int)> rollGold, std::function<void(float)> rollCash);
  static void SetGame(Platform::Behaviour* game, std::function<void(int)> rollScratchCard);
  static void SetGoldTarget(Platform::GameObject* target) { mGoldTarget = target; }
  static void SetCashTarget(Platform::GameObject* target) { mCashTarget = target; }
  static void SetBingoBallTarget(Platform::GameObject* target) { mBingoBallTarget = target; }
  static void SetGameScratchCardTarget(Platform::GameObject* target) { mGameScratchCardTarget = target; }

  // T is int or float: coins, cents and cards as integers, puzzle pieces as floats.
  // Credits only.
  template <class T>
  static void Reward(RewardType type, T count);
  // Board, icons from `startPos` (world position), then the credit: the stored value
  // changes at once, the display only follows it.
  template <class T>
  static void Reward(RewardType type, T count, Platform::Vector2 startPos, int itemCount);
  template <class T>
  static void ShowRewardBoard(RewardType type, T offset);
  template <class T>
  static void ShowFly(RewardType type, Platform::Vector2 startPos, T rewardCount, int count);

  static FlyItem* GetNewFlyItem();
  static RewardBoard* GetNewRewardBoard();
  // The first active board showing that kind, or null.
  static RewardBoard* GetBoard(RewardType type);
  // Where icons of a kind fly now; null when there is nowhere to fly.
  static Platform::GameObject* GetFlyTarget(RewardType type);

  // The first icon has landed: the counter it landed on rolls up.
  static void OnFirstArrival(RewardType type, double rewardCount);

  void Awake() override;
  std::string_view TypeName() const override { return "RewardManager"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  float boardTop_ = 0;  // the column's place in the template
  void DisplayBoard(RewardType type, double offset);
  void Fly(RewardType type, Platform::Vector2 startPos, double rewardCount, int count);

  static inline std::function<void(int)> rollGold_;
  static inline std::function<void(float)> rollCash_;
  static inline std::function<void(int)> rollScratchCard_;
  static inline Platform::Ptr<RewardManager> instance_;
  // Forgets the registered counters and targets (on Application::Reset()).
  static void ResetStatics();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
