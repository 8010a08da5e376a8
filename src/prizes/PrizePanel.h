// The prize screen: the jackpot ring drawn with an ad (the first draw free) and refreshed with
// an ad once every slot is drawn, today's prize bubbles, the exchange tiles of every product,
// the carousel and the countdown of the ten-day prize period.
#pragma once

#include <string_view>
#include <vector>

#include "basics/RewardType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "platform/system/DateTime.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace Platform
namespace V_Module {
class Marquee;
}

namespace BINGO {

class MyMarqueeItem;
class MyPrizeItem;
class PrizeBubbleItem;
class TimeThing;

class PrizePanel : public Panel {
 public:
  Platform::Ptr<V_Module::Marquee> mMarquee;
  std::vector<Platform::Ptr<MyMarqueeItem>> mMarqueeItems;  // ring item i shows jackpot entry i
  Platform::Ptr<Platform::Button> mFreeButton;
  Platform::Ptr<Platform::Button> mDrawButton;
  Platform::Ptr<Platform::GameObject> mDrawRedPoint;
  Platform::Ptr<Platform::GameObject> mDrawLock;
  Platform::Ptr<Platform::Animator> mDrawAnimator;
  Platform::Ptr<Platform::Button> mRefreshButton;
  Platform::Ptr<Platform::GameObject> mRefreshRedPoint;
  Platform::Ptr<Platform::GameObject> mRefreshLock;
  Platform::Ptr<Platform::Animator> mRefreshAnimator;
  Platform::Ptr<Platform::Text> mDrawStateText;  // why no draw is possible
  Platform::Ptr<Platform::Button> mInfoButton;
  Platform::Ptr<Platform::Button> mProductButton;
  std::vector<Platform::Ptr<PrizeBubbleItem>> mBubbles;
  Platform::Ptr<Platform::GameObject> mAllGetTip;
  Platform::Ptr<Platform::GameObject> mPrizeItemRoot;  // the exchange tiles are built here
  Platform::Vector2 mPrizeItemCell{255, 215};
  int mPrizeItemColumns = 4;
  Platform::Ptr<TimeThing> mTenDayTimer;

  static constexpr std::string_view kDrawAd = "实物碎片抽奖";
  static constexpr std::string_view kRefreshAd = "实物碎片刷新";
  static constexpr std::string_view kBubbleAd = "碎片气泡领取";
  static constexpr double kTenDaySeconds = 864000;
  // Reward boards sit over the title here, clear of the ring.
  static constexpr float kBoardTop = -8;
  static constexpr std::string_view kAllDrawnText = "Every prize of this set is drawn: refresh for a new set.";

  // The end of the ten-day prize period that started at `startTicks`.
  static Platform::DateTime TenDayEnd(int64_t startTicks);

  // A draw on the slot picked by weight; false (with the reason shown) while the ring runs or
  // when every slot is drawn.
  bool StartDraw();
  bool CheckIsSpin() const;
  bool CheckBubbleAllGet() const;
  void RefreshJackPot();
  void CheckBtnState();

  const std::vector<MyPrizeItem*>& PrizeItems() const { return prizeItems_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::PrizePanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void OnSpinEnd(int index);
  void OnFreeButton();
  void OnDrawButton();
  void OnRefreshButton();
  void OnBubble(PrizeBubbleItem& bubble);
  void OnExchange(MyPrizeItem& item);
  void BuildPrizeItems();
  void BindBubbles();
  void StartCountdown();
  void RefreshPrizeItems();
  void OnItemChanged(RewardType type);

  std::vector<MyPrizeItem*> prizeItems_;
  // The draw or the refresh button pulses; applied in Update, once the buttons' animators run.
  bool drawPulse_ = true;
  bool pulsePending_ = false;
};

}  // namespace BINGO
