// The settlement after a round: the cash, gold and scratch cards won, each rolling up.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "basics/RewardType.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelName.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class ParticleSystem;
}  // namespace Platform
namespace V_Module {
class RollNum;
}

namespace BINGO {

class SettlementItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<V_Module::RollNum> mCount;

  // The kind's large icon fitted to 230 x 230; the count rolls up from 0 in display units:
  // cash $ at 5.5 a frame, gold at 55.5, scratch cards (the stored gain) at 1.1.
  void SetItem(RewardType type, int count);
  // The two halves of SetItem: the icon with the count at 0, and the roll, which needs the
  // item live in the scene.
  void ShowItem(RewardType type, int count);
  void StartRoll();

  std::string_view TypeName() const override { return "SettlementItem"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  float rollEnd_ = 0;
};

class GameSettlementPanel : public Panel {
 public:
  Platform::Ptr<Platform::Button> mNextButton;
  Platform::Ptr<Platform::GameObject> mNoMoreReward;
  std::vector<Platform::Ptr<SettlementItem>> settlementItems;  // cash, gold, scratch cards
  Platform::Ptr<Platform::ParticleSystem> mFX;

  void OnEnable() override;
  void InitButton() override;
  std::string_view TypeName() const override { return PanelName::GameSettlementPanel; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  // Children switched on in OnEnable come alive once the panel's own activation is done.
  Platform::Routine StartRolls();
};

}  // namespace BINGO
