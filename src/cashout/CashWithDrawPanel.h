// The cash-out screen: eight in-game withdrawal levels, the balance of the chosen level's
// kind, its details and one main button (plain, speed-up ad or retry ad) that walks a
// submitted level through its four tasks. The last task never ends in a payment: balances
// are virtual.
#pragma once

#include <vector>

#include "cashout/CashItem.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "platform/system/DateTime.h"
#include "screens/panels/Panel.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform
namespace V_Module {
class EasyScroll;
}

namespace BINGO {



class CashWithDrawPanel : public Panel {
 public:
  std::vector<Platform::Ptr<CashItem>> mCashItems;
  Platform::Ptr<Platform::Text> mBalanceText;
  Platform::Ptr<Platform::Text> mDetailsText;
  Platform::Ptr<Platform::Button> mCashOutButton;  // plain button with a caption
  Platform::Ptr<Platform::Text> mCashOutText;
  Platform::Ptr<Platform::Button> mSpeedUpButton;
  Platform::Ptr<Platform::Button> mRetryButton;
  Platform::Ptr<Platform::GameObject> mHand;
  Platform::Ptr<Platform::GameObject> mTimer;
  Platform::Ptr<Platform::Text> mTimerText;
  Platform::Ptr<V_Module::EasyScroll> mWayList;  // the payout-method badges
  Platform::Ptr<Platform::Button> mCloseButton;
  Platform::Ptr<Platform::Button> mHelpButton;

  static constexpr const char* kCashOut = "SUBMIT";
  static constexpr const char* kConfirm = "CONFIRM";

  static CashWithDrawPanel* Instance() { return instance_.Get(); }
  static CashItem* curChooseItem() { return curChooseItem_.Get(); }
  int chooseIndex() const { return chooseIndex_; }

  void LayOut();
  void ChooseItem(int index);
  void RefreshDetails();
  void OnCashOutButton();
  void OnItemTimeEnd(int index);
  void OnWayChanged(int way);

  // What the main button shows now.
  bool PlainShowing() const;
  bool SpeedUpShowing() const;
  bool RetryShowing() const;

  std::string_view TypeName() const override { return "CashWithDrawPanel"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void InitButton() override;
  void Update() override;

 private:
  enum class Countdown { None, SubTime, LastTask };
  void ShowButtons(bool plain, bool speedUp, bool retry, bool hand);
  void ShowAccountEntry();
  void ShowStageAndAdvance(int stage);
  void StartSubTimeCountdown();
  void StartLastTask();
  void RunLastTaskCheck();
  void OnSpeedUpWatched(int watchedBefore);
  void OnRetryWatched();
  void SetDetails(const std::string& text);

  int chooseIndex_ = 0;
  bool layingOut_ = false;
  bool adPending_ = false;
  Countdown countdown_ = Countdown::None;
  Platform::DateTime deadline_;

  static inline Platform::Ptr<CashWithDrawPanel> instance_;
  static inline Platform::Ptr<CashItem> curChooseItem_;
  static void ResetStatics() {
    instance_ = nullptr;
    curChooseItem_ = nullptr;
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
