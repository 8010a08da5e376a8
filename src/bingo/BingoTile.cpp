/*
 * Runs one tile of a card: its called notice, daub, reward and line check. A tap passes OnClick
 * and ForceClickButton to SetChecked, which pays the reward, starts the line check and shows the
 * daub. A box tile takes a detour: BoxFlow pauses the game, waits for the prize panels, and only
 * then daubs and checks lines. The longer steps are coroutines, each kept in a handle so that a
 * restart or a new number can stop it.
 */
#include "bingo/BingoTile.h"

#include <string>

#include "audio/AudioManager.h"
#include "basics/AccessibilityOptions.h"
#include "bingo/GameHelper.h"
#include "bingo/GamePanel.h"
#include "bingo/RoundLinks.h"
#include "bingo/TileRewards.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "tables/RewardSpriteConfig.h"

namespace BINGO {

namespace Wait = Platform::Wait;

namespace {

void SetShown(const Platform::Ptr<Platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Effects may be shared by the tiles of a card: they are moved to the tile first.
void PlayFx(const Platform::Ptr<Platform::ParticleSystem>& fx, Platform::Vector2 at) {
  if (!fx) return;
  fx->transform().SetPosition(at);
  fx->Play();
}

bool NoPopUp() { return PanelManager::IsPopUpQueueIdle(); }

}  // namespace

void BingoTile::Fields(Platform::FieldVisitor& v) {
  v.Field("mClickButton", mClickButton);
  v.Field("mNum", mNum);
  v.Field("mRewardIcon", mRewardIcon);
  v.Field("mCheckedObj", mCheckedObj);
  v.Field("mExtraBonusBox", mExtraBonusBox);
  v.Field("mLock", mLock);
  v.Field("mBoxTip", mBoxTip);
  v.Field("mNotice", mNotice);
  v.Field("mAnimator", mAnimator);
  v.Field("mBoxAnimator", mBoxAnimator);
  v.Field("mClickFX", mClickFX);
  v.Field("mTileStarFX", mTileStarFX);
  v.Field("mDaubedNumColor", mDaubedNumColor);
}

void BingoTile::Awake() {
  if (mClickButton) Extension::AddClickEvent(mClickButton.Get(), [this] { OnClick(); });
  // The callback is not removed here, so it holds a Ptr and checks that the tile is alive before
  // using it.
  Platform::Ptr<BingoTile> self = this;
  GameHelper::AddNewNumShownEvent([self](int num) {
    if (self.IsAlive()) self->OnNumShown(num);
  });
}

// Stops the flows of the previous number so they can't daub or check the new one. It clears
// isChecked, and must therefore run before a new reward is set: SetTileRewardType turns any type
// into Null on a checked tile. The reward type itself is left as it was.
void BingoTile::SetTile(int num, int boardIndex) {
  mTileNum = num;
  mBelongBoardIndex = boardIndex;
  if (mNum) mNum->text = std::to_string(num);
  boxRoutine_.Stop();
  lineRoutine_.Stop();
  tipRoutine_.Stop();
  isChecked = false;
  ShowNotice(false);
  ShowDaub(false);
  HideBingoLock();
  SetShown(mBoxTip, false);
}

void BingoTile::OnNumShown(int num) {
  if (num != mTileNum || isChecked) return;
  ShowNotice(true);
  flashRoutine_.Stop();
  flashRoutine_ = StartCoroutine(FlashNotice());
}

// The player's own number flashes twice when it is called, so a call is seen as well as heard.
Platform::Routine BingoTile::FlashNotice() {
  // Each turn hides the notice for 0.2 s, so it goes off at 0.2 and 0.6 s and is back for good at
  // 0.8 s.
  for (int i = 0; i < 2; ++i) {
    co_await Wait::Seconds(0.2);
    if (!isShowNotice) co_return;
    SetShown(mNotice, false);
    co_await Wait::Seconds(0.2);
    SetShown(mNotice, isShowNotice);
  }
}

// These limits hold for the player's taps only; ForceClickButton called directly skips them.
void BingoTile::OnClick() {
  if (GameHelper::IsGameOver() || isChecked || GameHelper::IsPause() || GameHelper::HasRewardFlying()) return;
  ForceClickButton();
}

void BingoTile::ForceClickButton() {
  // A box opens even when its number has not been called; other tiles stop at the check below.
  if (bingoExtraRewardType == BingoExtraRewardType::Box) SetChecked(true, true, false);
  if (!GameHelper::CheckShownNum(mTileNum)) return;
  AudioManager::PlayAudio(AudioClipName::BingoStar, false);
  // Points are given before SetChecked, because paying the reward resets the type to Null and a
  // gold tile would then score 1 instead of 2.
  const int kind = static_cast<int>(bingoExtraRewardType);
  if (bingoExtraRewardType == BingoExtraRewardType::Null)
    GameHelper::UpdateScore(1);
  else if (kind >= static_cast<int>(BingoExtraRewardType::RandomReward) &&
           kind <= static_cast<int>(BingoExtraRewardType::RandomReward_ScratchCard))
    GameHelper::UpdateScore(2);
  SetChecked(true, false, false);
}

// isAutoCheck false means a click: it sends the tile check event and plays the click effect. An
// automatic check plays the star effect instead, and with isInit neither is played.
void BingoTile::SetChecked(bool c, bool isAutoCheck, bool isInit) {
  isChecked = c;
  ShowNotice(false);
  if (!isAutoCheck) {
    GameHelper::DispatchTileCheckEvent();
    PlayFx(mClickFX, transform().position());
  } else if (!isInit) {
    PlayFx(mTileStarFX, transform().position());
  }
  if (!c) {
    ShowDaub(false);
    return;
  }
  CheckReward();
  // CheckReward has reset a paid reward to Null by now, but a box keeps its type until BoxFlow
  // ends, and BoxFlow does the daub and line check itself.
  if (bingoExtraRewardType == BingoExtraRewardType::Box) return;
  StartLineCheck();
  ShowDaub(true);
}

void BingoTile::ShowDaub(bool shown) {
  SetShown(mCheckedObj, shown);
  if (!mNum) return;
  // The normal colour is stored once, before the first change; storing it on a later call could
  // keep the daubed colour as the normal one.
  if (!numColorKept_) {
    numColor_ = mNum->color;
    numColorKept_ = true;
  }
  mNum->color = shown ? mDaubedNumColor : numColor_;
}

void BingoTile::CheckReward() {
  switch (bingoExtraRewardType) {
    case BingoExtraRewardType::Box:
      // ForceClickButton gets here twice in one call when the box's number has been called. The
      // first flow is still in its opening wait and has drawn nothing, so stopping it leaves a
      // single box.
      boxRoutine_.Stop();
      boxRoutine_ = StartCoroutine(BoxFlow());
      return;
    case BingoExtraRewardType::RandomReward_Gold:
    case BingoExtraRewardType::RandomReward_Cash:
    case BingoExtraRewardType::RandomReward_ScratchCard: {
      const RewardType type = TileRewards::RewardOf(bingoExtraRewardType);
      TileRewards::Pay(type, transform().position());
      // isChecked is already true here, so this takes the checked branch of SetTileRewardType,
      // which hides the icon and shows the number again.
      SetTileRewardType(BingoExtraRewardType::Null);
      // The first scratch card also starts its tutorial. The target is null when the hub, the
      // panel or the spot on it is missing.
      if (type == RewardType::ScratchCard && !SaveManager::IsGuideShown(GuideStep::Step_ShowGameScratchGuide)) {
        GameHelper* hub = GameHelper::Instance();
        Platform::GameObject* target = hub && hub->mGamePanel && hub->mGamePanel->mScratchTrans
                                           ? hub->mGamePanel->mScratchTrans.Get()
                                           : nullptr;
        if (RoundLinks::SetGameScratchTrans) RoundLinks::SetGameScratchTrans(target);
        if (RoundLinks::ShowEventGuide) RoundLinks::ShowEventGuide(GuideStep::Step_ShowGameScratchGuide, target);
      }
      return;
    }
    default:
      return;
  }
}

// Holds the game paused from here until the panels are done; the pause is released just before
// this tile's line check.
Platform::Routine BingoTile::BoxFlow() {
  GameHelper::SetPause(true);
  SetShown(mBoxTip, false);
  tipRoutine_.Stop();
  if (mBoxAnimator) mBoxAnimator->SetTrigger("Open");
  co_await Wait::Seconds(1);
  const TileRewards::Box box = TileRewards::DrawBox();
  // Once the box tutorial has been shown, boxes open the usual panel. The first one marks the
  // tutorial as shown and uses the big win panel.
  if (SaveManager::IsGuideShown(GuideStep::Step_ShowGameBoxGuide)) {
    PanelManager::AddNeedShowPanel("BoxPanel", [box] {
      if (RoundLinks::InitBoxPanel) RoundLinks::InitBoxPanel(box.type, static_cast<float>(box.amount), "游戏BINGO卡上宝箱领取");
    });
  } else {
    SaveManager::SetGuideShown(GuideStep::Step_ShowGameBoxGuide, true);
    PanelManager::AddNeedShowPanel("AwardBigWinPanel", [box] {
      if (RoundLinks::InitAwardBigWinPanel) RoundLinks::InitAwardBigWinPanel(box.type, static_cast<float>(box.amount), true);
    });
  }
  co_await Wait::Seconds(0.1);
  co_await Wait::Until(NoPopUp);
  // The queue must be idle a second time after a short gap, so a panel that follows directly on
  // the first is waited for too.
  co_await Wait::Seconds(0.1);
  co_await Wait::Until(NoPopUp);
  SetTileRewardType(BingoExtraRewardType::Null);
  ShowDaub(true);
  GameHelper::SetPause(false);
  StartLineCheck();
}

void BingoTile::StartLineCheck() {
  lineRoutine_.Stop();
  lineRoutine_ = StartCoroutine(LineCheckFlow());
}

// Lines are counted at once, but the slots panel waits until the pause is over, no panel is
// showing and another half second has passed.
Platform::Routine BingoTile::LineCheckFlow() {
  const int lines = GameHelper::CheckBingo(mBelongBoardIndex, this);
  // One point however many lines the tile completes: two lines at once add 1 here, while the slots
  // panel below is given 2.
  if (lines > 0) GameHelper::UpdateScore(1);
  co_await Wait::Until([] { return !GameHelper::IsPause(); });
  if (lines == 0) co_return;
  ShowDaub(true);
  while (PanelManager::HasPopPanelShowing()) co_await Wait::Seconds(0.1);
  co_await Wait::Seconds(0.5);
  PanelManager::AddNeedShowPanel("BingoSlotsPanel", [lines] {
    if (RoundLinks::SetSlotsBingoCount) RoundLinks::SetSlotsBingoCount(lines);
  });
}

// A checked tile can't take a reward: whatever the type, it is set to Null, the icon and box are
// hidden and the number is shown.
void BingoTile::SetTileRewardType(BingoExtraRewardType type) {
  SetShown(mBoxTip, false);
  if (isChecked) {
    if (mRewardIcon) mRewardIcon->gameObject()->SetActive(false);
    SetShown(mExtraBonusBox, false);
    bingoExtraRewardType = BingoExtraRewardType::Null;
    if (mNum) mNum->gameObject()->SetActive(true);
    return;
  }
  bingoExtraRewardType = type;
  if (mRewardIcon) mRewardIcon->gameObject()->SetActive(false);
  SetShown(mExtraBonusBox, false);
  // Only a box hides the number; other rewards leave it visible.
  if (mNum) mNum->gameObject()->SetActive(type != BingoExtraRewardType::Box);
  switch (type) {
    case BingoExtraRewardType::Null:
      return;
    case BingoExtraRewardType::Box: {
      PlayFx(mTileStarFX, transform().position());
      SetShown(mExtraBonusBox, true);
      const bool targetSet = RoundLinks::GetGameBoxTrans && RoundLinks::GetGameBoxTrans();
      // The first box starts the tutorial and becomes its target. While a target is set, or once
      // the tutorial has been shown, a box can only get the tip, which goes away after 3 s.
      if (RoundLinks::ShowEventGuide && !SaveManager::IsGuideShown(GuideStep::Step_ShowGameBoxGuide) && !targetSet) {
        if (RoundLinks::SetGameBoxTrans) RoundLinks::SetGameBoxTrans(gameObject());
        RoundLinks::ShowEventGuide(GuideStep::Step_ShowGameBoxGuide, gameObject());
      } else if (GameHelper::CheckNeedShowBoxTip()) {
        SetShown(mBoxTip, true);
        tipRoutine_.Stop();
        tipRoutine_ = StartCoroutine(HideBoxTipLater());
      }
      return;
    }
    case BingoExtraRewardType::RandomReward_Gold:
    case BingoExtraRewardType::RandomReward_Cash:
    case BingoExtraRewardType::RandomReward_ScratchCard: {
      PlayFx(mTileStarFX, transform().position());
      if (!mRewardIcon) return;
      std::string sprite;
      // Without the config the name stays empty, and the icon is then shown with no sprite.
      if (ConfigManager::Instance()) sprite = ConfigManager::RewardSpriteConfig().GetRewardSprite(TileRewards::RewardOf(type));
      mRewardIcon->sprite = sprite.empty() ? nullptr : Platform::Resources::Load<Platform::Sprite>(sprite);
      if (mRewardIcon->sprite) Extension::SetImageScaleMaxSize(mRewardIcon.Get(), {100, 100});
      mRewardIcon->gameObject()->SetActive(true);
      return;
    }
    default:
      if (mRewardIcon) {
        mRewardIcon->sprite = nullptr;
        mRewardIcon->gameObject()->SetActive(true);
      }
      return;
  }
}

Platform::Routine BingoTile::HideBoxTipLater() {
  co_await Wait::Seconds(3);
  SetShown(mBoxTip, false);
}

// CheckTile daubs the tile without asking whether its number was called, and as an automatic check
// it sends no tile check event.
void BingoTile::GetExtraRewardBonus(BingoExtraRewardType type) {
  if (type == BingoExtraRewardType::CheckTile)
    SetChecked(true, true, false);
  else
    SetTileRewardType(type);
}

void BingoTile::ShowNotice(bool show) {
  // The flash must stop before the notice is hidden, or its next step would still act on the
  // notice.
  if (!show) flashRoutine_.Stop();
  isShowNotice = show;
  SetShown(mNotice, show);
  if (mAnimator) mAnimator->SetBool("ShowNotice", show);
}

void BingoTile::ShowBingoLock() {
  AudioManager::PlayAudio(AudioClipName::BingoStar, false);
  if (!mLock) return;
  mLock->SetActive(true);
  // Sets the full size directly, since an earlier pop that was cut short may have left the lock
  // smaller.
  if (AccessibilityOptions::ReducedMotion()) {
    mLock->transform().localScale = {1, 1};
    return;
  }
  mLock->transform().localScale = {0, 0};
  Platform::DOScale(mLock->transform(), 1.f, 0.3f).SetEase(Platform::Ease::OutBack);
}

void BingoTile::HideBingoLock() {
  if (!mLock) return;
  // Ends a pop still in progress; the scale it leaves behind does no harm, as ShowBingoLock sets
  // it anew.
  Platform::Tween::Kill(mLock.Get());
  mLock->SetActive(false);
}

}  // namespace BINGO
