// The prize-puzzle pop-up: a won piece of a real-product prize, with the buttons of where it
// came from (draw again, double it, claim it with or without an ad).
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "core/save/ItemData_Prize.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace BINGO {

// What a prize pop-up's claim settles together with its grant, in the same frame and so in
// the same save: the jackpot entry it pays (marked claimed), the prize bubble it pays
// (removed), the pieces an exchange takes. InitPanel clears it; the opener fills it in after.
struct PrizeSettlement {
  int jackpotIndex = -1;
  ItemData_Prize::Jackpot jackpot;
  int bubbleIndex = -1;
  ItemData_Prize::Jackpot bubble;
  RewardType costType = RewardType::Null;
  float cost = 0;
  std::function<void()> onGranted;  // after the grant
};

class AwardTiltePrizePanel : public Panel {
 public:
  Platform::Ptr<Platform::Image> mAwardImage;
  Platform::Ptr<Platform::Image> mPrizeImage;
  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::Button> mClaimButton;      // the plain claim button
  Platform::Ptr<Platform::Button> mTextClaimButton;  // the text-style claim button
  Platform::Ptr<Platform::Button> mDrawAgainButton;
  Platform::Ptr<Platform::Button> mDoubleButton;
  Platform::Ptr<Platform::GameObject> mClaimADGroup;
  Platform::Ptr<Platform::Button> mClaimADButton;
  Platform::Ptr<Platform::Button> mNoThanksButton;
  Platform::Ptr<Platform::ParticleSystem> mFX;
  float delayShowTime = 1.5f;

  static constexpr std::string_view kDrawAgainAd = "点击‘Darw Again’";
  static constexpr std::string_view kDoubleAd = "碎片气泡翻倍领取";
  static constexpr std::string_view kClaimAd = "主页随机气泡";

  static inline RewardType rewardType = RewardType::Null;
  static inline float rewardCount = 0;
  static inline PrizeGetPos getPos = PrizeGetPos::Draw;
  // Starts a new draw in the prize panel after "draw again" (set by the prize panel).
  static inline std::function<void()> OnDrawAgain;

  static inline PrizeSettlement settlement;

  // A LuckyPuzzle is turned into a concrete lucky prize at once.
  static void InitPanel(RewardType type, float count, PrizeGetPos pos);

  void Awake() override;
  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::AwardTiltePrizePanel; }
  void Fields(Platform::FieldVisitor& v) override;

  void ClaimReward();
  // Whether a draw is left on the jackpot once this pop-up's entry is claimed.
  static bool DrawLeftAfterThis();

 private:
  // Applies the settlement; false when it must not be granted (an entry claimed already, too
  // few pieces to exchange).
  static bool Settle();
  void SetButtons();
  void OnDrawAgainButton();
  void OnDoubleButton();
  void OnClaimADButton();
  Platform::Vector2 awardSize_, prizeSize_;
  bool claimed_ = false;
  // Back to the first values on Application::Reset().
  static void ResetStatics() {
    rewardType = RewardType::Null;
    rewardCount = 0;
    getPos = PrizeGetPos::Draw;
    OnDrawAgain = nullptr;
    settlement = {};
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
