// The normal and the cash wheel: a full wheel of eight table rows that the player spins once
// a showing, free the very first time and after a rewarded ad otherwise, and wins the segment
// it stops on. Next leaves without spinning (with an interstitial after the third round).
// A wheel that cannot land anywhere (no row can pay for the player's balances) closes itself
// the frame after it shows; a spin never pays what its segment does not show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "basics/RewardType.h"
#include "platform/engine/Ptr.h"
#include "screens/panels/Panel.h"
#include "tables/WheelConfig.h"

namespace Platform {
class Button;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace Platform
namespace V_Module::Wheel {
class EasyWheel;
}

namespace BINGO {

class NormalWheelItem;

class FullWheelPanel : public Panel {
 public:
  Platform::Ptr<V_Module::Wheel::EasyWheel> mEasyWheel;
  Platform::Ptr<Platform::Button> mSpinButton;
  Platform::Ptr<Platform::Text> mSpinText;
  Platform::Ptr<Platform::GameObject> mVideoIcon;  // shown when the spin costs an ad
  Platform::Ptr<Platform::Button> mNextButton;
  Platform::Ptr<Platform::ParticleSystem> mFX;

  static constexpr std::string_view kFreeSpinText = "Free Spin";
  static constexpr std::string_view kAdSpinText = "Spin Gifts";
  static constexpr float kLateNext = 2;
  static constexpr float kHideAfterStop = 2;
  static constexpr float kMusicUnderSpin = 0.5f;
  static constexpr float kTurnSoundHold = 3, kTurnSoundFade = 3;

  // Locked from the spin (or Next) until the next showing.
  bool IsLocked() const { return locked_; }
  bool NeedsAd() const { return needsAd_; }
  // The segment views, segment 1 first (bound when the panel starts).
  const std::vector<Platform::Ptr<NormalWheelItem>>& Items() const { return items_; }

  // The last win of this showing: the segment (1-based, 0 before a spin) and what it paid.
  int WonSegment() const { return wonRow_ + 1; }
  RewardType WonKind() const { return wonKind_; }
  int WonAmount() const { return wonAmount_; }
  bool IsPaid() const { return paid_; }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void InitPanelEvent() override;
  void InitButton() override;
  void Fields(Platform::FieldVisitor& v) override;

 protected:
  // What differs between the wheels.
  virtual const WheelConfig& Table() const = 0;
  virtual bool FreeSpinAvailable() const = 0;
  virtual void UseFreeSpin() = 0;
  virtual bool FirstRewardDue() const = 0;
  virtual void UseFirstReward() = 0;
  // The row of the wheel's first reward; -1 for none.
  virtual int FirstRewardRow(const std::vector<WheelConfigData>& rows) const = 0;
  virtual std::string_view SpinPlacement() const = 0;
  virtual std::string_view NextPlacement() const = 0;
  // Seconds after the spin starts at which the winning segment shows the amount won.
  virtual float AmountShowDelay() const = 0;

 private:
  // The segment views, once the wheel has built its segments.
  bool CollectItems();
  void BindRows();
  int Segments();
  int DueFirstRewardRow(const std::vector<WheelConfigData>& rows) const;
  void OnSpinClicked();
  void Spin();
  void OnSpinEnd();
  void OnNextClicked();
  void CloseStep();
  void SetButtons(bool spin, bool next);
  Platform::Routine CloseEmpty();
  void ShowWonAmount();
  Platform::Routine ShowAmountLater(float delay);
  Platform::Routine TurnSound();
  Platform::Routine HideLater();

  std::vector<Platform::Ptr<NormalWheelItem>> items_;
  bool collected_ = false;
  bool locked_ = false;
  bool needsAd_ = false;
  bool closing_ = false;    // Next asked for its interstitial
  bool musicLow_ = false;   // the game music is lowered under the turning sound
  bool spinning_ = false;   // a spin of this showing has not paid yet
  bool paid_ = false;
  int wonRow_ = -1;
  RewardType wonKind_ = RewardType::Null;
  int wonAmount_ = 0;
};

}  // namespace BINGO
