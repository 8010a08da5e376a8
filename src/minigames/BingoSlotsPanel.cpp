/*
 * Plays the slot machine from start to finish in one coroutine that begins each time the panel is
 * enabled. Play settles the reward kind before the reels turn and gives all of them the same kind,
 * then draws the amount only after they have stopped. Its waits set the pace of sound, shaking and
 * effects. At the end the prize goes to one of two pop-ups, depending on whether this was the
 * scripted first win.
 */
#include "minigames/BingoSlotsPanel.h"

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "minigames/BingoSlot.h"
#include "minigames/HalfWheelPanel.h"
#include "minigames/SlotRules.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/system/Random.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "rewards/RewardItemPanel.h"
#include "screens/panels/PanelManager.h"
#include "tables/BingoSlotsConfig.h"
#include "tables/ConfigManager.h"

namespace BINGO {

namespace Wait = Platform::Wait;

void BingoSlotsPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mSlots", mSlots);
  v.Field("mAmountTexts", mAmountTexts);
  v.Field("mShakeAnimator", mShakeAnimator);
  v.Field("mSparkles", mSparkles);
  v.Field("mRewardFX", mRewardFX);
  v.Field("mScreenBurst", mScreenBurst);
  v.Field("startDelay", startDelay);
  v.Field("stopDelay", stopDelay);
  v.Field("stopGap", stopGap);
  v.Field("rewardDelay", rewardDelay);
  v.Field("handOverDelay", handOverDelay);
}

void BingoSlotsPanel::OnEnable() {
  Panel::OnEnable();
  StartCoroutine(Play());
}

void BingoSlotsPanel::Trigger(std::string_view name) {
  if (mShakeAnimator.IsAlive() && mShakeAnimator->controller) mShakeAnimator->SetTrigger(name);
}

void BingoSlotsPanel::SetSparkles(bool on) {
  for (auto& fx : mSparkles)
    if (fx) on ? fx->Play() : fx->Stop();
}

Platform::Routine BingoSlotsPanel::Play() {
  // The counters are updated first, so the table lookup below works with a count that already
  // includes this play.
  SaveManager::UpdateSlotTimes(1);
  SaveManager::UpdateBingoSlotTimes(1);
  for (auto& text : mAmountTexts)
    if (text) text->text.clear();
  // The guide flag is written only at the hand-over, so a play cut short before that is scripted
  // again next time.
  isFirstWin = !SaveManager::IsGuideShown(GuideStep::Step_RewardBingoSlotCash_30);
  BingoSlotsConfigData row;
  if (isFirstWin) {
    // Only the kind is filled in here; the row's range stays unused, because the first win takes
    // its amount from SlotRules.
    row.rewardType = RewardType::Cash;
  } else {
    row = ConfigManager::BingoSlotsConfig().RewardForPlays(SaveManager::BingoSlotTimes());
  }
  rewardType = row.rewardType;
  for (auto& slot : mSlots)
    if (slot) slot->SetRewardType(rewardType);
  AudioManager::PlayAudio(AudioClipName::SlotsStart, false);

  co_await Wait::Seconds(startDelay);
  Trigger("StartShake");
  AudioManager::PlayAudio(AudioClipName::SlotsStay, false);
  for (auto& slot : mSlots)
    if (slot) slot->StartSpin();
  SetSparkles(true);

  co_await Wait::Seconds(stopDelay);
  for (size_t i = 0; i < mSlots.size(); ++i) {
    // The gap comes before every reel but the first. With the default delays and three reels, the
    // stops fall 2.5, 3 and 3.5 seconds after the panel opens.
    if (i > 0) co_await Wait::Seconds(stopGap);
    if (mSlots[i]) mSlots[i]->StopSpin();
  }
  Trigger("StopShake");
  SetSparkles(false);

  co_await Wait::Seconds(rewardDelay);
  for (auto& fx : mRewardFX)
    if (fx) fx->Play();
  if (mScreenBurst) mScreenBurst->Play();
  GameManager::PhoneVibrate();
  Trigger("ShakeHeavyly");
  AudioManager::PlayAudio(AudioClipName::SlotsEnd, false);
  if (isFirstWin) {
    rewardCount = SlotRules::kFirstWinCash;
    amounts = {SlotRules::kFirstWinCash / 3, SlotRules::kFirstWinCash / 3, SlotRules::kFirstWinCash / 3};
    for (auto& text : mAmountTexts)
      if (text) text->text = SlotRules::kFirstWinAmountText;
  } else {
    // A draw is made only when the upper bound lies above the lower one; an equal or reversed
    // range pays countClamp.x.
    rewardCount = row.countClamp.y > row.countClamp.x ? Platform::Random::Range(row.countClamp.x, row.countClamp.y)
                                                      : row.countClamp.x;
    amounts = SlotRules::DrawSplit(rewardCount, Platform::Random::Generator());
    // Bounded by both lists, since the number of text fields comes from the layout while the split
    // has three parts.
    for (size_t i = 0; i < mAmountTexts.size() && i < amounts.size(); ++i)
      if (mAmountTexts[i]) mAmountTexts[i]->text = SlotRules::AmountText(rewardType, amounts[i]);
  }

  co_await Wait::Seconds(handOverDelay);
  // The pop-up it hands over to may still be open for someone else: it keeps that mode, and
  // this prize waits for it.
  const char* next = isFirstWin ? "RewardItemPanel" : "HalfWheelPanel";
  // The lambda outlives this statement, but the pointer it copies names a string literal, which
  // stays valid throughout the wait.
  co_await Wait::Until([next] { return !PanelManager::IsPanelShowing(next); });
  if (isFirstWin) {
    RewardItemPanel::InitPanel(RewardType::Cash, static_cast<float>(SlotRules::kFirstWinCash), "", true);
    PanelManager::ShowPanel("RewardItemPanel");
    HidePanel();
    SaveManager::SetGuideShown(GuideStep::Step_RewardBingoSlotCash_30, true);
  } else {
    HalfWheelPanel::InitPanel(rewardType, rewardCount, HalfWheelGetPos::BingoSlots);
    PanelManager::ShowPanel("HalfWheelPanel");
    HidePanel();
  }
}

}  // namespace BINGO
