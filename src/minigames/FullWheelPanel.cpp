/*
 * Runs a prize wheel from opening to payout, while derived classes supply the table, the free
 * spin, the first reward and the ad placements. OnEnable clears the state, puts the table rows on
 * the segments and checks that something can be won. Spin, reached directly or through a rewarded
 * ad, decides the prize before the wheel moves, so the turn only reveals it; the wheel's end event
 * then pays and hides the panel. locked_ allows one spin per showing, closing_ marks a pending
 * interstitial, and spinning_ marks a prize not yet paid.
 */
#include "minigames/FullWheelPanel.h"

#include "audio/AudioManager.h"
#include "bingo/GameHelper.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "minigames/EasyWheel.h"
#include "minigames/FullWheelRules.h"
#include "minigames/NormalWheelItem.h"
#include "minigames/WheelItem.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "rewards/PopupSteps.h"
#include "rewards/RewardManager.h"

namespace BINGO {

namespace Wait = Platform::Wait;

void FullWheelPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mEasyWheel", mEasyWheel);
  v.Field("mSpinButton", mSpinButton);
  v.Field("mSpinText", mSpinText);
  v.Field("mVideoIcon", mVideoIcon);
  v.Field("mNextButton", mNextButton);
  v.Field("mFX", mFX);
}

void FullWheelPanel::InitButton() {
  if (mSpinButton) Extension::AddClickEvent(mSpinButton.Get(), [this] { OnSpinClicked(); });
  if (mNextButton) Extension::AddClickEvent(mNextButton.Get(), [this] { OnNextClicked(); });
}

void FullWheelPanel::InitPanelEvent() {
  if (!mEasyWheel) return;
  Platform::Ptr<FullWheelPanel> self = this;
  // The wheel keeps this listener, so it holds a checked pointer instead of a bare this, in case
  // the panel is destroyed first.
  mEasyWheel->OnSpinEnd.push_back([self] {
    if (self.IsAlive()) self->OnSpinEnd();
  });
}

void FullWheelPanel::Start() {
  Panel::Start();
  BindRows();
}

bool FullWheelPanel::CollectItems() {
  if (collected_) return true;
  // The wheel fills its list in its own Awake. Until then this returns false without setting
  // collected_, so a later call tries again.
  if (!mEasyWheel || mEasyWheel->wheelItems.empty()) return false;
  collected_ = true;
  // Row numbers are used as indexes into items_, which matches the wheel's order only if each
  // segment carries a NormalWheelItem.
  for (const auto& segment : mEasyWheel->wheelItems)
    if (auto* view = segment ? segment->gameObject()->GetComponent<NormalWheelItem>() : nullptr) items_.emplace_back(view);
  return true;
}

void FullWheelPanel::BindRows() {
  if (!CollectItems()) return;
  const std::vector<WheelConfigData>& rows = Table().wheelConfigDatas;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]) continue;
    // Segments beyond the end of the table are cleared, so they show no reward that could not be
    // won.
    if (i < rows.size()) items_[i]->SetItemData(rows[i]);
    else items_[i]->ClearItem();
  }
}

int FullWheelPanel::Segments() {
  if (!mEasyWheel) return 0;
  // Before the wheel has built its segments: as many as it will build.
  return CollectItems() ? static_cast<int>(items_.size()) : mEasyWheel->MaxItemCount;
}

int FullWheelPanel::DueFirstRewardRow(const std::vector<WheelConfigData>& rows) const {
  // The value -1 stands for no forced row.
  return FirstRewardDue() ? FirstRewardRow(rows) : -1;
}

void FullWheelPanel::OnEnable() {
  Panel::OnEnable();
  // A panel object can be shown many times, so what the last showing left behind, the lock above
  // all, is reset here.
  locked_ = closing_ = spinning_ = paid_ = false;
  wonRow_ = -1;
  wonKind_ = RewardType::Null;
  wonAmount_ = 0;
  PopupSteps::ShowLate(*this, mNextButton ? mNextButton->gameObject() : nullptr, kLateNext);
  // Segment i always shows the row i it pays (the first showing binds them when it starts).
  BindRows();
  const std::vector<WheelConfigData>& rows = Table().wheelConfigDatas;
  // Checked before the free spin is touched, so a wheel that cannot pay does not use it up.
  if (!FullWheelRules::CanLand(rows, Segments(), SaveManager::Holdings(), DueFirstRewardRow(rows))) {
    Platform::Log::Warn(GetPanelName() + ": no segment can pay for the player's balances; the wheel closes");
    SetButtons(false, true);
    StartCoroutine(CloseEmpty());
    return;
  }
  // Has to be read before UseFreeSpin, which clears the availability. The free spin is spent on
  // opening, and needsAd_ remembers it for the click.
  needsAd_ = !FreeSpinAvailable();
  if (!needsAd_) UseFreeSpin();
  if (mSpinText) mSpinText->text = needsAd_ ? kAdSpinText : kFreeSpinText;
  if (mVideoIcon) mVideoIcon->SetActive(needsAd_);
  SetButtons(true, true);
  if (mFX) mFX->Play();
}

void FullWheelPanel::OnDisable() {
  // If the panel is hidden during the turn sound, TurnSound may not reach its own restore, so the
  // music is brought back here. The flag leaves the volume alone in other cases.
  if (musicLow_) {
    musicLow_ = false;
    AudioManager::ChangeSoundVolumn(AudioClipName::GameBGM, 1);
    AudioManager::StopAudio(AudioClipName::TurnBGM);
  }
  Panel::OnDisable();
}

void FullWheelPanel::SetButtons(bool spin, bool next) {
  if (mSpinButton) mSpinButton->interactable = spin;
  if (mNextButton) mNextButton->interactable = next;
}

Platform::Routine FullWheelPanel::CloseEmpty() {
  // Waits a frame so that the panel is not hidden from inside its own OnEnable.
  co_await Wait::Frame();
  HidePanel();
}

void FullWheelPanel::OnSpinClicked() {
  if (locked_ || closing_) return;
  if (!needsAd_) {
    Spin();
    return;
  }
  Platform::Ptr<FullWheelPanel> self = this;
  PopupSteps::RequestRewardedAd(std::string(SpinPlacement()), [self] {
    // By the time the ad ends the panel may be gone, hidden, closing or already spinning from an
    // earlier request; in those cases no spin starts.
    if (self.IsAlive() && self->IsPanelShowing() && !self->locked_ && !self->closing_) self->Spin();
  });
}

void FullWheelPanel::Spin() {
  if (locked_ || !mEasyWheel) return;
  const std::vector<WheelConfigData>& rows = Table().wheelConfigDatas;
  // Picks with the balances of this moment, which may differ from those checked on opening. The
  // first-reward flag must still be set here, as it decides the forced row; it is cleared just
  // below.
  const auto outcome = FullWheelRules::Pick(rows, Segments(), SaveManager::Holdings(), DueFirstRewardRow(rows));
  if (FirstRewardDue()) UseFirstReward();
  if (!outcome) {
    Platform::Log::Warn(GetPanelName() + ": no segment can pay for the player's balances; the wheel closes");
    HidePanel();
    return;
  }
  // The lock stays on until the next OnEnable, so neither button does anything after the spin has
  // begun.
  locked_ = spinning_ = true;
  SetButtons(false, false);
  wonRow_ = outcome->row;
  wonKind_ = outcome->kind;
  wonAmount_ = outcome->amount;
  // Rows count from 0 and wheel segments from 1: row 7 is segment 8.
  mEasyWheel->StartSpin(outcome->row + 1);
  if (AmountShowDelay() <= 0) ShowWonAmount();
  else StartCoroutine(ShowAmountLater(AmountShowDelay()));
  StartCoroutine(TurnSound());
}

void FullWheelPanel::ShowWonAmount() {
  // The range test covers both -1, when nothing was won yet, and a row without a segment view.
  if (wonRow_ >= 0 && wonRow_ < static_cast<int>(items_.size()) && items_[static_cast<size_t>(wonRow_)])
    items_[static_cast<size_t>(wonRow_)]->ShowAmount(wonAmount_);
}

Platform::Routine FullWheelPanel::ShowAmountLater(float delay) {
  co_await Wait::Seconds(delay);
  ShowWonAmount();
}

Platform::Routine FullWheelPanel::TurnSound() {
  AudioManager::PlayAudio(AudioClipName::TurnBGM, false);
  AudioManager::ChangeSoundVolumn(AudioClipName::GameBGM, kMusicUnderSpin);
  musicLow_ = true;
  co_await Wait::Seconds(kTurnSoundHold);
  AudioManager::ChangeSoundVolumnTransit(AudioClipName::TurnBGM, 0, kTurnSoundFade);
  // The music returns to full volume as the turn sound begins to fade, so the two overlap.
  AudioManager::ChangeSoundVolumn(AudioClipName::GameBGM, 1);
  musicLow_ = false;
}

void FullWheelPanel::OnSpinEnd() {
  // Only Spin sets this flag, so the end of a turn started by the wheel itself pays nothing.
  // Clearing it at once also keeps a repeated end event from paying twice.
  if (!spinning_) return;
  spinning_ = false;
  if (mFX) mFX->Stop();
  // The amount shows before the pay, whenever the spin ends.
  ShowWonAmount();
  Platform::Vector2 from = PopupSteps::WorldOrigin();
  // The icons fly from the winning segment; without a view for it they start at the default
  // origin.
  if (wonRow_ < static_cast<int>(items_.size()) && items_[static_cast<size_t>(wonRow_)])
    from = items_[static_cast<size_t>(wonRow_)]->FlyStart();
  RewardManager::Reward<int>(wonKind_, wonAmount_, from, FullWheelRules::IconCount(wonKind_, wonAmount_));
  paid_ = true;
  // The prize is paid even when the panel is already inactive; only the delayed hide needs an
  // active object to run its coroutine.
  if (gameObject()->activeInHierarchy()) StartCoroutine(HideLater());
}

Platform::Routine FullWheelPanel::HideLater() {
  co_await Wait::Seconds(kHideAfterStop);
  HidePanel();
}

void FullWheelPanel::OnNextClicked() {
  // A locked wheel ignores Next; no interstitial is asked for that would end in nothing.
  if (locked_ || closing_) return;
  if (GameHelper::IsBeforeThreeGame() && !GameHelper::IsIVPlay()) {
    // Blocks both buttons while the interstitial is pending; locked_ stays free because CloseStep
    // would return early on it.
    closing_ = true;
    Platform::Ptr<FullWheelPanel> self = this;
    PopupSteps::RequestInterstitial(std::string(NextPlacement()), [self] {
      if (self.IsAlive()) self->CloseStep();
    });
    return;
  }
  CloseStep();
}

void FullWheelPanel::CloseStep() {
  // The interstitial may end after the panel was hidden some other way, and then nothing is left
  // to close.
  if (locked_ || !IsPanelShowing()) return;
  GameHelper::SetIVPlay(true);
  locked_ = true;
  SetButtons(false, false);
  if (mFX) mFX->Stop();
  HidePanel();
}

}  // namespace BINGO
