// One withdrawal level on the cash-out screen: its method or gift-card badge, its amount, a
// marker per state and, during the first two tasks, its own countdown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/save/UserData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "tables/CashWithDrawConfig.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace BINGO {

class CashWithDrawPanel;

class CashItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Button> mButton;
  Platform::Ptr<Platform::Image> mWayImage;  // method badge (cash) or gift-card badge
  Platform::Ptr<Platform::Text> mCountText;
  std::vector<Platform::Ptr<Platform::GameObject>> mStateMarks;  // Not, Can, In
  Platform::Ptr<Platform::Text> mTimeText;
  Platform::Ptr<Platform::GameObject> mChoose;
  std::vector<std::string> cashWaySprites;  // 0, 1: methods; 2: Amazon card; 3: Walmart card

  void Init(CashWithDrawPanel* panel, WithdrawRow row, int index);
  // Not <-> Can by the balance; In stays.
  void UpdateCashState();
  void RefreshWay();
  void SetChosen(bool chosen);

  const CashWithDrawConfigData* Row() const { return row_.get(); }
  CashTaskData* Data() const;
  int Index() const { return index_; }
  std::string cashCountStr() const;
  bool isTimeEnd() const { return isTimeEnd_; }

  std::string_view TypeName() const override { return "CashItem"; }
  void Fields(Platform::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  void ShowState();
  Platform::Ptr<CashWithDrawPanel> panel_;
  WithdrawRow row_;
  int index_ = -1;
  bool isTimeEnd_ = false;
  bool counting_ = false;
};

}  // namespace BINGO
