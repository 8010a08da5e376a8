// The slot machine earned by completed lines: it plays by itself, three reels stop on one
// reward kind, three amounts that add up to the prize appear, and the prize goes on to the
// half wheel. A player's first play is a scripted $30 cash win.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Animator;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace BINGO {

class BingoSlot;

class BingoSlotsPanel : public Panel {
 public:
  std::vector<Platform::Ptr<BingoSlot>> mSlots;
  std::vector<Platform::Ptr<Platform::Text>> mAmountTexts;
  Platform::Ptr<Platform::Animator> mShakeAnimator;  // "StartShake", "StopShake", "ShakeHeavyly"
  std::vector<Platform::Ptr<Platform::ParticleSystem>> mSparkles;
  std::vector<Platform::Ptr<Platform::ParticleSystem>> mRewardFX;
  Platform::Ptr<Platform::ParticleSystem> mScreenBurst;

  float startDelay = 0.5f;
  float stopDelay = 2;
  float stopGap = 0.5f;
  float rewardDelay = 1;
  float handOverDelay = 2;

  // Lines just completed (set by the round; nothing reads it here).
  static inline int bingoCount = 0;
  static void InitPanel(int count) { bingoCount = count; }

  // This play: the kind, the prize and the three amounts shown.
  RewardType rewardType = RewardType::Null;
  int rewardCount = 0;
  std::array<int, 3> amounts{};
  bool isFirstWin = false;

  void OnEnable() override;
  std::string_view TypeName() const override { return PanelName::BingoSlotsPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine Play();
  void Trigger(std::string_view name);
  void SetSparkles(bool on);
  // Back to the first values on Application::Reset().
  static void ResetStatics() { bingoCount = 0; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
