// The pop-up of a reached cash-out amount: the kind's icon and the amount, and a button to the
// cash-out screen. Its tip counts as shown only once the pop-up has shown it.
#pragma once

#include "basics/RewardType.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace BINGO {

class WaitCashOutPanel : public Panel {
 public:
  static constexpr float kIconSize = 325;
  static constexpr float kParticleSeconds = 2;

  Platform::Ptr<Platform::Image> mIconImage;
  Platform::Ptr<Platform::Text> mCountText;
  Platform::Ptr<Platform::Button> mOpenButton;
  Platform::Ptr<Platform::Button> mCloseButton;
  Platform::Ptr<Platform::ParticleSystem> mParticle;

  // The amount the next showing is for; the menu bar sets it when it queues the pop-up.
  static void SetWaitCashData(RewardType type, int count) {
    type_ = type;
    count_ = count;
    pending_ = true;
  }
  static bool HasPending() { return pending_; }
  static RewardType PendingType() { return type_; }
  static int PendingCount() { return count_; }

  std::string_view TypeName() const override { return PanelName::WaitCashOutPanel; }
  void Fields(Platform::FieldVisitor& v) override;
  void OnEnable() override;
  void InitButton() override;

 private:
  static inline RewardType type_ = RewardType::Cash;
  static inline int count_ = 0;
  static inline bool pending_ = false;
  static void ResetStatics() {
    type_ = RewardType::Cash;
    count_ = 0;
    pending_ = false;
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
