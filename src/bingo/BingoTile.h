// One tile of a card: its number, the notice once the number is called, the daub, the tile
// reward (gold, cash, scratch cards or a box) and the lock of a completed line.
#pragma once

#include <string_view>

#include "bingo/BingoNum.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace BINGO {

class BingoTile : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Button> mClickButton;
  Platform::Ptr<Platform::Text> mNum;
  Platform::Ptr<Platform::Image> mRewardIcon;
  Platform::Ptr<Platform::GameObject> mCheckedObj;
  Platform::Ptr<Platform::GameObject> mExtraBonusBox;
  Platform::Ptr<Platform::GameObject> mLock;
  Platform::Ptr<Platform::GameObject> mBoxTip;
  Platform::Ptr<Platform::GameObject> mNotice;  // the called-number highlight
  Platform::Ptr<Platform::Animator> mAnimator;     // bool "ShowNotice"
  Platform::Ptr<Platform::Animator> mBoxAnimator;  // trigger "Open"
  Platform::Ptr<Platform::ParticleSystem> mClickFX;
  Platform::Ptr<Platform::ParticleSystem> mTileStarFX;
  // The number's colour on a daubed tile (it sits on the stamp); the template's colour otherwise.
  Platform::Color mDaubedNumColor{1, 1, 1, 1};

  int mBelongBoardIndex = 0;
  int mTileNum = 0;
  int mTileIndex = 0;  // row * 5 + column on its card

  bool IsChecked() const { return isChecked; }
  bool IsShowNotice() const { return isShowNotice; }
  BingoExtraRewardType TileRewardType() const { return bingoExtraRewardType; }
  bool IsBoxOpening() const { return boxRoutine_.IsRunning(); }

  void SetTile(int num, int boardIndex);
  void SetChecked(bool c, bool isAutoCheck, bool isInit);
  // The daub path without the guards of a tap.
  void ForceClickButton();
  void SetTileRewardType(BingoExtraRewardType type);
  // An extra bonus item arrived: CheckTile daubs, the other kinds become the reward.
  void GetExtraRewardBonus(BingoExtraRewardType type);
  void ShowNotice(bool show);
  void ShowBingoLock();
  void HideBingoLock();

  void Awake() override;
  std::string_view TypeName() const override { return "BingoTile"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void OnClick();
  void ShowDaub(bool shown);
  void OnNumShown(int num);
  void CheckReward();
  void StartLineCheck();
  Platform::Routine BoxFlow();
  Platform::Routine LineCheckFlow();
  Platform::Routine HideBoxTipLater();
  Platform::Routine FlashNotice();

  bool isChecked = false;
  Platform::Color numColor_{0, 0, 0, 1};
  bool numColorKept_ = false;
  bool isShowNotice = false;
  BingoExtraRewardType bingoExtraRewardType = BingoExtraRewardType::Null;
  Platform::RoutineHandle boxRoutine_;
  Platform::RoutineHandle lineRoutine_;
  Platform::RoutineHandle tipRoutine_;
  Platform::RoutineHandle flashRoutine_;
};

}  // namespace BINGO
