// Calls the round makes into features that live elsewhere and are built on their own: the
// half wheel, the slot machine, the box pop-ups, the tutorial pointers,
// the extra bonus meter, the home screen and the menu bar. Each feature fills its entries
// when it starts. An empty entry is skipped, so a round plays without that feature; the
// pop-ups themselves are still asked for by name, and the panel system reports a missing one.
#pragma once

#include <functional>
#include <string>

#include "basics/GuideStep.h"
#include "platform/engine/GameObject.h"
#include "basics/RewardType.h"
#include "platform/engine/ResetHooks.h"

namespace BINGO {

class Panel;

struct RoundLinks {
  // HalfWheelPanel::InitPanel(RewardType::BingoBall, count, HalfWheelGetPos::AddBall).
  static inline std::function<void(RewardType, int)> InitAddBallWheel;
  // BingoSlotsPanel::InitPanel(lines) (the slot machine's bingoCount).
  static inline std::function<void(int)> SetSlotsBingoCount;
  // BoxPanel::InitPanel(type, count, placement) and AwardBigWinPanel::InitPanel(type, count, guide).
  static inline std::function<void(RewardType, float, const std::string&)> InitBoxPanel;
  static inline std::function<void(RewardType, float, bool)> InitAwardBigWinPanel;

  // GuideManager: pointers and their targets.
  static inline std::function<void(GuideStep, Platform::GameObject*)> ShowEventGuide;
  static inline std::function<void(Platform::GameObject*)> SetFirstBingoTile;
  static inline std::function<Platform::GameObject*()> GetGameBoxTrans;
  static inline std::function<void(Platform::GameObject*)> SetGameBoxTrans;
  static inline std::function<void(Platform::GameObject*)> SetGameScratchTrans;
  // A pointer request is still waiting to show its panel.
  static inline std::function<bool()> IsGuidePointerWaiting;

  // BingoExtraBonus: the meter's start at each round, and whether an item is in flight.
  static inline std::function<void()> StartExtraBonus;
  static inline std::function<bool()> HasRewardFlying;

  // MenuPanel::InOrOutGame(), MenuPanel::ShowScreenAbove(show).
  static inline std::function<void()> InOrOutGame;
  static inline std::function<Panel*(const std::function<Panel*()>&)> ShowScreenAboveMenu;
  // HomePanel::ResetNewCardTime(), HomePanel::ShowPlayButtonAni().
  static inline std::function<void()> ResetNewCardTime;
  static inline std::function<void()> ShowPlayButtonAni;


 private:
  // Empties every entry (on Application::Reset()).
  static void Clear();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Clear);
};

}  // namespace BINGO
