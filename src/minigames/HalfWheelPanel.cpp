/*
 * Runs one offer from showing to payment or refusal. InitPanel leaves the offer in static fields,
 * and OnEnable copies it into the instance. From there a claim stops the wheel, the wheel's
 * listener starts AskForAd, and the ad's callback starts Pay, which grants the multiplied reward
 * and hides the panel. Refusal goes through OnNoThanks to Close. The flags closing_ and paying_
 * keep the two paths apart, since both wait on callbacks or timers that can overlap.
 */
#include "minigames/HalfWheelPanel.h"

#include "audio/AudioManager.h"
#include "bingo/GameHelper.h"
#include "core/Extension.h"
#include "minigames/GameHalfWheelItem.h"
#include "minigames/HalfWheel.h"
#include "minigames/HalfWheelRules.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/PopupSteps.h"
#include "rewards/RewardManager.h"
#include "rewards/RewardSprites.h"
#include "widgets/RollNum.h"

namespace BINGO {

namespace Wait = Platform::Wait;

namespace {

// Amounts of these kinds are in cents, so the counter shows them divided by 100.
bool IsCashKind(RewardType type) {
  return type == RewardType::Cash || type == RewardType::Amazon || type == RewardType::Walmart;
}

Platform::GameObject* ObjectOf(const Platform::Ptr<Platform::Button>& button) {
  return button ? button->gameObject() : nullptr;
}

}  // namespace

void HalfWheelPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mHalfWheel", mHalfWheel);
  v.Field("mIcon", mIcon);
  v.Field("mCounter", mCounter);
  v.Field("mClaimMoreButton", mClaimMoreButton);
  v.Field("mNoThanksButton", mNoThanksButton);
  v.Field("mCloseButton", mCloseButton);
  v.Field("mLight", mLight);
  v.Field("mRewardEffect", mRewardEffect);
  v.Field("mTitle", mTitle);
  v.Field("mAddBallTitle", mAddBallTitle);
}

// Must be called before the panel is shown, because OnEnable reads these values. The title and ad
// placement follow pos while the sound, multipliers and payment follow type, so the caller has to
// pass a matching pair.
void HalfWheelPanel::InitPanel(RewardType type, int count, HalfWheelGetPos pos) {
  rewardType = type;
  rewardCount = count;
  getPos = pos;
}

void HalfWheelPanel::InitPanelEvent() {
  // The wheel keeps this listener, so it holds a Ptr and checks it in case the panel is gone when
  // the wheel stops.
  Platform::Ptr<HalfWheelPanel> self = this;
  if (mHalfWheel) mHalfWheel->AddSpinStoppedEvent([self](int index) {
    if (self.IsAlive()) self->OnWheelStopped(index);
  });
}

void HalfWheelPanel::InitButton() {
  if (mClaimMoreButton) Extension::AddClickEvent(mClaimMoreButton.Get(), [this] { OnClaimMore(); });
  if (mNoThanksButton) Extension::AddClickEvent(mNoThanksButton.Get(), [this] { OnNoThanks(); });
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { OnNoThanks(); });
}

void HalfWheelPanel::OnEnable() {
  Panel::OnEnable();
  // An open wheel keeps the mode it was opened with, whatever InitPanel is asked later.
  type_ = rewardType;
  count_ = rewardCount;
  pos_ = getPos;
  stoppedIndex_ = 0;
  paid_ = closing_ = paying_ = false;
  AudioManager::PlayAudio(type_ == RewardType::BingoBall ? AudioClipName::AddBallPanel
                                                               : AudioClipName::HalfWheelPanel,
                          false);
  PopupSteps::ShowLate(*this, ObjectOf(mNoThanksButton), kLateButtons);
  PopupSteps::ShowLate(*this, ObjectOf(mCloseButton), kLateButtons);
  if (mTitle) {
    // The template's text is saved once, before the first overwrite. Saving it on each showing
    // would pick up mAddBallTitle after an extra-balls offer.
    if (!titleKept_) multiplyTitle_ = mTitle->text, titleKept_ = true;
    mTitle->text = pos_ == HalfWheelGetPos::AddBall ? mAddBallTitle : multiplyTitle_;
  }
  if (mLight) mLight->SetActive(false);
  if (mRewardEffect) mRewardEffect->SetActive(false);
  if (mIcon) {
    mIcon->sprite = RewardSprites::DisplayIcon(type_);
    if (type_ == RewardType::Walmart) Extension::SetImageScaleMaxSize(mIcon.Get(), {409, 238});
    else mIcon->SetNativeSize();
  }
  if (mCounter) {
    if (IsCashKind(type_)) {
      mCounter->SetNumFormat("${0:N2}");
      mCounter->SetRollStepPerFrame(55.5f);
      // A count of 250 cents shows as $2.50.
      mCounter->SetNum(static_cast<float>(count_) / 100.f);
    } else {
      mCounter->SetNumFormat("+{0:N0}");
      mCounter->SetRollStepPerFrame(0.11f);
      mCounter->SetNum(static_cast<float>(count_));
    }
  }
  StartCoroutine(FillSegments());
}

Platform::Routine HalfWheelPanel::FillSegments() {
  // The wheel may not have built its segments when the panel is enabled, so the labels wait for
  // eight of them. They are written on each showing because the multipliers depend on type_.
  co_await Wait::Until([this] { return mHalfWheel && mHalfWheel->Items().size() >= 8; });
  for (const auto& item : mHalfWheel->Items()) {
    if (!item) continue;
    auto* view = item->gameObject()->GetComponent<GameHalfWheelItem>();
    if (view && view->mMulti) view->mMulti->text = HalfWheelRules::MultiplierText(type_, item->itemIndex);
  }
}

void HalfWheelPanel::OnClaimMore() {
  // A second press does nothing, since the wheel is no longer spinning.
  if (mHalfWheel && mHalfWheel->IsSpinning()) mHalfWheel->StopSpin();
}

void HalfWheelPanel::OnWheelStopped(int index) {
  stoppedIndex_ = index;
  StartCoroutine(AskForAd(index));
}

Platform::Routine HalfWheelPanel::AskForAd(int index) {
  co_await Wait::Seconds(kAdDelay);
  // The player can still decline during the delay, and then no ad is requested.
  if (closing_) co_return;
  Platform::Ptr<HalfWheelPanel> self = this;
  const std::string placement(pos_ == HalfWheelGetPos::AddBall ? kAddBallAd : kSlotsAd);
  PopupSteps::RequestRewardedAd(placement, [self, index] {
    // The answer can come after the panel was destroyed, hidden or declined, or come twice.
    // Setting paying_ before Pay starts lets a single payment through and blocks the decline
    // buttons.
    if (!self.IsAlive() || !self->gameObject()->activeInHierarchy() || self->closing_ || self->paying_) return;
    self->paying_ = true;
    self->StartCoroutine(self->Pay(index));
  });
}

Platform::Routine HalfWheelPanel::Pay(int index) {
  co_await Wait::Frame();
  Platform::Text* multi = nullptr;
  if (mHalfWheel && index >= 1 && index <= static_cast<int>(mHalfWheel->Items().size())) {
    // index counts from 1, the list from 0.
    const auto& item = mHalfWheel->Items()[static_cast<size_t>(index - 1)];
    if (item) {
      if (mLight) {
        mLight->SetActive(true);
        mLight->transform().localRotation = item->transform().localRotation;
      }
      if (auto* view = item->gameObject()->GetComponent<GameHalfWheelItem>()) multi = view->mMulti.Get();
    }
  }
  if (multi) {
    auto& t = multi->transform();
    // The pop takes 0.6 s in all and the wait below 0.5 s, so payment starts while the label is
    // still shrinking back.
    Platform::Sequence::Create()
        .Append(Platform::DOScale(t, kPopScale, kPopTime))
        .Append(Platform::DOScale(t, 1.f, kPopTime))
        .SetTarget(multi->gameObject());
  }
  co_await Wait::Seconds(kBeforePay);
  if (mRewardEffect) mRewardEffect->SetActive(true);
  const float m = HalfWheelRules::MultiplierAt(type_, index);
  const Platform::Vector2 origin = PopupSteps::WorldOrigin();
  if (type_ == RewardType::BingoBall) {
    // Three balls at a multiplier of 2 give 6, and the same number goes to the reward, the
    // continued game and the counter.
    const int balls = static_cast<int>(m) * count_;
    RewardManager::Reward<int>(RewardType::BingoBall, balls, origin, balls);
    GameHelper::ContinueGame(balls);
    if (mCounter) mCounter->StartRollEnd(static_cast<float>(balls));
  } else {
    const float won = m * static_cast<float>(count_);
    RewardManager::Reward<float>(type_, won, origin, 10);
    // The reward is granted in cents and only the counter divides: 250 at a multiplier of 2 grants
    // 500 and rolls to 5.00.
    if (mCounter) mCounter->StartRollEnd(IsCashKind(type_) ? won / 100.f : won);
  }
  // Set as soon as the reward is granted, so IsPaid turns true 1.5 s before the panel hides.
  paid_ = true;
  co_await Wait::Seconds(kAfterPay);
  if (mRewardEffect) mRewardEffect->SetActive(false);
  HidePanel();
  Platform::Log::Info("=========================" + std::to_string(index));
}

void HalfWheelPanel::OnNoThanks() {
  if (closing_ || paying_) return;
  if (pos_ == HalfWheelGetPos::BingoSlots && GameHelper::IsBeforeThreeGame() && !GameHelper::IsIVPlay()) {
    // Set before the request, so further presses are ignored while the interstitial is pending and
    // a late rewarded ad cannot pay.
    closing_ = true;
    Platform::Ptr<HalfWheelPanel> self = this;
    PopupSteps::RequestInterstitial(std::string(kSlotsCloseIV), [self] {
      if (self.IsAlive()) self->Close();
    });
    return;
  }
  Close();
}

void HalfWheelPanel::Close() {
  // The direct path arrives with closing_ still false, so it is set here as well.
  closing_ = true;
  // Set on every refusal, including one that asked for no interstitial; OnNoThanks reads this flag
  // through IsIVPlay.
  GameHelper::SetIVPlay(true);
  HidePanel();
  if (type_ == RewardType::BingoBall) GameHelper::SetGameOver(true);
}

}  // namespace BINGO
