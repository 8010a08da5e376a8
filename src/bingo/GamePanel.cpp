/*
 * Drives the game screen around the cards: the scratch-card counter and its rolling gain, the
 * cash-out object, the music volumes and the start and over banners. GameHelper calls for a banner
 * and then polls IsShowGameTip, which reads the tip mask; PlayBanner lowers that mask when the
 * time is up and so lets the round go on. Opening the scratch panel sets the shared pause flag,
 * which GameHelper's pause loop releases after the panel closes.
 */
#include "bingo/GamePanel.h"

#include "audio/AudioManager.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "basics/text/NumberFormat.h"
#include "basics/text/ScratchCardText.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rewards/RewardManager.h"
#include "screens/panels/PanelManager.h"
#include "widgets/RollNum.h"

namespace BINGO {

namespace Wait = Platform::Wait;

void GamePanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mBg", mBg);
  v.Field("mScratchCardButton", mScratchCardButton);
  v.Field("m_ScratchCountText", m_ScratchCountText);
  v.Field("mScratchTrans", mScratchTrans);
  v.Field("mRollScratch", mRollScratch);
  v.Field("mGameTipAnimator", mGameTipAnimator);
  v.Field("mGameTipMask", mGameTipMask);
  v.Field("mStartBanner", mStartBanner);
  v.Field("mOverBanner", mOverBanner);
  v.Field("mGameTipDuration", mGameTipDuration);
  v.Field("paypal", paypal);
}

void GamePanel::Awake() {
  Panel::Awake();
  // Started once here; showing and hiding the screen afterwards only changes the volumes.
  AudioManager::PlayAudio(AudioClipName::GameBGM, true);
  if (mBg) GameManager::FitScreen(mBg->transform());
  if (mScratchCardButton) RewardManager::SetGameScratchCardTarget(mScratchCardButton->gameObject());
  // The callback is held outside this panel, so it captures a checked pointer and does nothing
  // once the panel is gone.
  RewardManager::SetGame(this, [self = Platform::Ptr<GamePanel>(this)](int offset) {
    if (self) self->RollScratchCard(offset);
  });
  // Also sets shownScratch_, so the first animated change starts from the saved balance and not
  // from zero.
  ShowScratchCount(static_cast<float>(SaveManager::GetItem<int>(RewardType::ScratchCard)));
  if (mRollScratch) {
    mRollScratch->SetNumFormat(ScratchCardText::kGainRollFormat);
    mRollScratch->gameObject()->SetActive(false);
    Platform::Ptr<V_Module::RollNum> roll = mRollScratch;
    // When the roll ends, the text fades for 1.3 s and only then is its object hidden. Both steps
    // check their pointers, because the objects may be gone by the time they run.
    mRollScratch->OnRollEnd.AddListener([roll] {
      if (!roll || !roll->mNum) return;
      Platform::Ptr<Platform::GameObject> object = roll->gameObject();
      Platform::DOFade(*roll->mNum, 0, 1.3f).OnComplete([object] {
        if (object) object->SetActive(false);
      });
    });
  }
  // An active mask means that a tip is running, so it has to start hidden.
  if (mGameTipMask) mGameTipMask->SetActive(false);
}

void GamePanel::InitPanelEvent() {
  EventManager::AddEventListener("IsCashoutEventListener", EventManager::Action0([this] { OnCashoutUnlocked(); }), *this);
}

void GamePanel::InitButton() {
  if (mScratchCardButton) Extension::AddClickEvent(mScratchCardButton.Get(), [this] { OnScratchCardButton(); });
}

// The counterpart of OnDisable: the item listener and the two music volumes set here are undone
// there.
void GamePanel::OnEnable() {
  Panel::OnEnable();
  SaveManager::AddItemChangedEvent(Action<RewardType>::Bind(this, &GamePanel::OnItemChanged));
  AudioManager::ChangeSoundVolumn(AudioClipName::BGM, 0);
  AudioManager::ChangeSoundVolumn(AudioClipName::GameBGM, 1);
  if (mScratchCardButton)
    mScratchCardButton->gameObject()->SetActive(SaveManager::GetGameGuideStep() >= GuideStep::Step_NewbieGuideCompleted);
  if (paypal) paypal->SetActive(SaveManager::IsCashout());
}

// The listener is removed by binding the same object and method as in OnEnable. The mask is
// lowered because a banner cut short by hiding the screen may not reach its own last line, and
// IsShowGameTip would then go on reporting a tip.
void GamePanel::OnDisable() {
  SaveManager::RemoveItemChangedEvent(Action<RewardType>::Bind(this, &GamePanel::OnItemChanged));
  AudioManager::ChangeSoundVolumn(AudioClipName::BGM, 1);
  AudioManager::ChangeSoundVolumn(AudioClipName::GameBGM, 0);
  if (mGameTipMask) mGameTipMask->SetActive(false);
  Panel::OnDisable();
}

// Reacts to a change of any item but always aims at the scratch-card balance. The one-second tween
// starts from the value on display, so a change in mid-count carries on from there without a jump.
void GamePanel::OnItemChanged(RewardType) {
  const float target = static_cast<float>(SaveManager::GetItem<int>(RewardType::ScratchCard));
  if (!m_ScratchCountText) return;
  Platform::Tween::To([this] { return shownScratch_; }, [this](float v) { ShowScratchCount(v); }, target, 1.f)
      .SetTarget(this);
}

// Keeps the unrounded value for the tween and rounds only for the label: 250.6 is shown as 251
// hundredths. A value that rounds to 0, such as 0.4, hides the label.
void GamePanel::ShowScratchCount(float hundredths) {
  shownScratch_ = hundredths;
  if (!m_ScratchCountText) return;
  const long shown = std::lround(hundredths);
  m_ScratchCountText->text = ScratchCardText::Cards(shown);
  m_ScratchCountText->gameObject()->SetActive(shown > 0);
}

void GamePanel::OnScratchCardButton() { OpenScratchPanel(); }

// The stop panel is offered only in a running round outside the tutorial; the result is true
// either way.
bool GamePanel::OnBack() {
  if (!GameHelper::IsGuideGame() && !GameHelper::IsGameOver()) PanelManager::ShowPanel("StopGamePanel");
  return true;
}

// The pause is set before the panel opens, so no frame of play slips in between. After a
// successful opening it stays set, and GameHelper's PauseWatch lifts it when the panel has closed.
void OpenScratchPanel() {
  GameHelper::SetPause(true);
  const auto show = [] { return PanelManager::ShowPanel("ScratchPanel"); };
  if (RoundLinks::ShowScreenAboveMenu ? RoundLinks::ShowScreenAboveMenu(show) : show()) return;
  // No scratch panel in this build: the round must not stay paused behind nothing.
  GameHelper::SetPause(false);
}

void GamePanel::OnCashoutUnlocked() {
  if (!paypal) return;
  auto& t = paypal->transform();
  Platform::Tween::Kill(paypal.Get());
  // Shrunk to nothing before it is activated, so it grows in over half a second instead of
  // flashing at full size.
  t.localScale = {0, 0};
  paypal->SetActive(true);
  Platform::DOScale(t, 1.f, 0.5f).SetEase(Platform::Ease::InOutQuad);
  // The event can arrive while this screen is hidden, when a pointer would have nothing visible to
  // point at.
  if (gameObject()->activeInHierarchy() && RoundLinks::ShowEventGuide)
    RoundLinks::ShowEventGuide(GuideStep::Step_ClickCashBar, paypal.Get());
}

// Without a mask this is false, so the waits in GameHelper end at once instead of hanging.
bool GamePanel::IsShowGameTip() const { return mGameTipMask && mGameTipMask->activeSelf(); }

// ShowBanner raises the mask before this returns, so GameHelper, which starts waiting a frame
// later, finds the tip already running.
void GamePanel::ShowGameStartTip() {
  ShowBanner(mStartBanner.Get());
  if (mGameTipAnimator) mGameTipAnimator->SetTrigger("GameStart");
  AudioManager::PlayAudio(AudioClipName::ReadyGO, false);
  GameManager::PhoneVibrate();
}

void GamePanel::ShowGameOverTip() {
  ShowBanner(mOverBanner.Get());
  if (mGameTipAnimator) mGameTipAnimator->SetTrigger("GameOver");
  AudioManager::PlayAudio(AudioClipName::GameOver, false);
}

// The previous banner's routine must be stopped, or its end would lower the mask while the new
// banner is still up. Both banners are hidden first, so only the requested one shows.
void GamePanel::ShowBanner(Platform::GameObject* banner) {
  if (mStartBanner) mStartBanner->SetActive(false);
  if (mOverBanner) mOverBanner->SetActive(false);
  if (mGameTipMask) mGameTipMask->SetActive(true);
  bannerRoutine_.Stop();
  bannerRoutine_ = StartCoroutine(PlayBanner(banner));
}

// Grows the banner for 0.4 s and times the 0.3 s shrink to end with the tip: a duration of 2 s
// starts it at 1.7 s. Durations below 0.7 s would make the two scalings overlap. Without a banner
// the mask still stays up for the full time.
Platform::Routine GamePanel::PlayBanner(Platform::Ptr<Platform::GameObject> banner) {
  if (banner) {
    auto& t = banner->transform();
    Platform::Tween::Kill(banner.Get());
    banner->SetActive(true);
    t.localScale = {0, 0};
    Platform::DOScale(t, 1.f, 0.4f).SetEase(Platform::Ease::OutBack);
    Platform::DOScale(t, 0.f, 0.3f).SetEase(Platform::Ease::InBack).SetDelay(mGameTipDuration - 0.3f);
  }
  co_await Wait::Seconds(mGameTipDuration);
  // Checked again, since the banner may have been destroyed during the wait.
  if (banner) banner->SetActive(false);
  if (mGameTipMask) mGameTipMask->SetActive(false);
}

// A gain can arrive while the previous one is still fading. That fade is stopped, as its
// completion would hide the object in mid-roll, and the alpha it was taking to 0 is put back to 1
// before the count restarts from zero.
void GamePanel::RollScratchCard(int offset) {
  if (!mRollScratch) return;
  Platform::Tween::Kill(mRollScratch->mNum.Get());
  if (mRollScratch->mNum) mRollScratch->mNum->color.a = 1;
  mRollScratch->SetNum(0);
  mRollScratch->gameObject()->SetActive(true);
  mRollScratch->StartRollEnd(ScratchCardText::InCards(offset));
}

}  // namespace BINGO
