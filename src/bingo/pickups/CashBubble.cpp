#include "bingo/pickups/CashBubble.h"

#include "ads_analytics/MaxManager.h"
#include "audio/AudioClipName.h"
#include "audio/AudioManager.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "rewards/RewardManager.h"
#include "tables/ConfigManager.h"
#include "tables/TableError.h"

namespace BINGO {

using Platform::Routine;
namespace Wait = Platform::Wait;

void CashBubble::Fields(Platform::FieldVisitor& v) {
  v.Field("mClickButton", mClickButton);
  v.Field("mCount", mCount);
  v.Field("mAnimator", mAnimator);
  v.Field("mBubbleBreakFX", mBubbleBreakFX);
  v.Field("recycleDuration", recycleDuration);
  v.Field("showDuration", showDuration);
}

int CashBubble::ChooseAmount(Vector2Int range, bool dailyBonus, Platform::RandomGenerator& rng) {
  return rng.Range(range.x, range.y) + (dailyBonus ? kDailyBonus : 0);
}

void CashBubble::Awake() {
  if (mClickButton) mClickButton->onClick.AddListener([this] { OnClick(); });
}

void CashBubble::OnEnable() { StartCoroutine(BubbleSequence()); }

void CashBubble::OnDisable() { showing_ = false; }

bool CashBubble::Show() {
  Vector2Int range;
  try {
    range = ConfigManager::CashBubbleConfig().GetFirstClamp();
  } catch (const TableError& e) {
    // No amount to offer: stay hidden and keep the daily bonus for a later bubble.
    Platform::Log::Warn(std::string("CashBubble: ") + e.what());
    return false;
  }
  isClicked = false;
  if (mAnimator) mAnimator->SetTrigger("ShowBubble1");
  const bool bonus = SaveManager::IsCashBubbleExtraBonusAvailable();
  if (bonus) SaveManager::SetCashBubbleExtraBonusAvailable(false);
  rewardCount = ChooseAmount(range, bonus, Platform::Random::Generator());
  if (mCount) mCount->text = Extension::GetCashText(rewardCount);
  showing_ = true;
  return true;
}

Routine CashBubble::BubbleSequence() {
  co_await Wait::Frame();
  co_await Wait::Until([] { return SaveManager::GetGameGuideStep() >= GuideStep::Step_NewbieGuideCompleted; });
  while (true) {
    if (Show()) {
      float shownFor = 0;
      while (shownFor < showDuration && !isClicked) {
        co_await Wait::Frame();
        shownFor += Platform::Time::deltaTime;
      }
      showing_ = false;
      if (mAnimator) mAnimator->SetTrigger("HideBubble");
    }
    co_await Wait::Seconds(recycleDuration);
  }
}

void CashBubble::OnClick() {
  // A hidden or already claimed bubble pays nothing.
  if (!showing_ || isClicked) return;
  AudioManager::PlayAudio(AudioClipName::ClickBubble, false);
  Platform::Ptr<CashBubble> self = this;
  const int amount = rewardCount;
  AdsData ad;
  ad.Detail = kAdPlacement;
  ad.OnVideo_Completed = [self, amount] {
    if (self) self->Claim(amount);
  };
  MaxManager::ShowRV(std::move(ad));
}

void CashBubble::Claim(int amount) {
  const Platform::Vector2 at = mClickButton ? mClickButton->transform().position() : transform().position();
  if (mBubbleBreakFX) {
    mBubbleBreakFX->transform().SetPosition(at);
    mBubbleBreakFX->Play();
  }
  RewardManager::Reward(RewardType::Cash, amount, at, 10);
  isClicked = true;
}

}  // namespace BINGO
