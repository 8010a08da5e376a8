// The half-wheel pop-up: the player stops a sweeping pointer over eight multipliers and,
// after a rewarded ad, gets the slot machine's prize or the extra balls multiplied.
// Declining ends there; declined extra balls end the round.
#pragma once

#include <string>
#include <string_view>

#include "minigames/HalfWheelGetPos.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform
namespace V_Module {
class RollNum;
}

namespace BINGO {

class HalfWheel;

class HalfWheelPanel : public Panel {
 public:
  Platform::Ptr<HalfWheel> mHalfWheel;
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<V_Module::RollNum> mCounter;
  Platform::Ptr<Platform::Button> mClaimMoreButton;
  Platform::Ptr<Platform::Button> mNoThanksButton;
  Platform::Ptr<Platform::Button> mCloseButton;
  Platform::Ptr<Platform::GameObject> mLight;         // jumps to the stopped segment
  Platform::Ptr<Platform::GameObject> mRewardEffect;  // shown while the reward is paid
  // The title: the template's text when the wheel multiplies a reward, mAddBallTitle when it
  // offers extra balls.
  Platform::Ptr<Platform::Text> mTitle;
  std::string mAddBallTitle = "EXTRA BALLS!";

  static constexpr std::string_view kAddBallAd = "加球";
  static constexpr std::string_view kSlotsAd = "领取老虎机奖励";
  static constexpr std::string_view kSlotsCloseIV = "老虎机‘NO，thanks'播插屏";
  static constexpr float kLateButtons = 2;
  static constexpr float kAdDelay = 0.5f;
  static constexpr float kPopTime = 0.3f, kPopScale = 1.5f;
  static constexpr float kBeforePay = 0.5f, kAfterPay = 1.5f;

  static inline RewardType rewardType = RewardType::Null;
  static inline int rewardCount = 0;
  static inline HalfWheelGetPos getPos = HalfWheelGetPos::BingoSlots;

  static void InitPanel(RewardType type, int count, HalfWheelGetPos pos);
  // The mode of the open wheel.
  HalfWheelGetPos ShownPos() const { return pos_; }

  // The segment the pointer stopped on (0 while it sweeps) and whether the reward was paid.
  int StoppedIndex() const { return stoppedIndex_; }
  bool IsPaid() const { return paid_; }

  void OnEnable() override;
  void InitPanelEvent() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::HalfWheelPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine FillSegments();
  Platform::Routine AskForAd(int index);
  Platform::Routine Pay(int index);
  void OnClaimMore();
  void OnWheelStopped(int index);
  void OnNoThanks();
  void Close();
  RewardType type_ = RewardType::Null;
  int count_ = 0;
  HalfWheelGetPos pos_ = HalfWheelGetPos::BingoSlots;
  int stoppedIndex_ = 0;
  std::string multiplyTitle_;
  bool titleKept_ = false;
  bool paid_ = false;
  bool closing_ = false;
  bool paying_ = false;
  // Back to the first values on Application::Reset().
  static void ResetStatics() {
    rewardType = RewardType::Null;
    rewardCount = 0;
    getPos = HalfWheelGetPos::BingoSlots;
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
