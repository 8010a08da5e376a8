/*
 * Collects the icons of the possible rewards once in Awake, then a coroutine started on enable and
 * stopped on disable shows them in turn. A tap has no link to the picture on show: it takes the
 * draw held by RandomBubbleHelper and picks one of two pop-ups by the reward type's number. The
 * draw is cleared from the pop-up's callback, not by the tap, so an unclaimed one comes back on
 * the next tap.
 */
#include "prizes/MainRandomBubble.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "prizes/RandomBubbleHelper.h"
#include "rewards/AwardTiltePrizePanel.h"
#include "rewards/RewardItemPanel.h"
#include "rewards/RewardSprites.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "tables/DailyPrizeConfig.h"
#include "tables/MainRandomBubbleConfig.h"

namespace BINGO {

void MainRandomBubble::Fields(Platform::FieldVisitor& v) {
  v.Field("RewardImage", RewardImage);
  v.Field("Btn_Self", Btn_Self);
  v.Field("ChangeTime", ChangeTime);
}

void MainRandomBubble::Awake() {
  CollectSprites();
  Platform::Ptr<MainRandomBubble> self = this;
  // The handler tests a Ptr instead of using this directly, so a click that comes after the bubble
  // is gone does nothing.
  if (Btn_Self)
    Extension::AddClickEvent(Btn_Self.Get(), [self] {
      if (self) self->OnBubbleClick();
    });
  // The first bubble after the download may hold an iPhone piece.
  EventManager::AddEventListener("IsPrizeDownloadEventListener",
                                 EventManager::Action0([] { RandomBubbleHelper::SetFristGetRandomBubble(); }), *this);
}

void MainRandomBubble::CollectSprites() {
  AllShowSprites.clear();
  if (!ConfigManager::Instance()) return;
  // A kind without an icon is left out, so ShowSprites needs no null check on the list.
  const auto add = [this](RewardType kind) {
    if (auto sprite = RewardSprites::DisplayIcon(kind)) AllShowSprites.push_back(std::move(sprite));
  };
  for (const auto& row : ConfigManager::MainRandomBubbleConfig().RandomBubbleConfigDatas) {
    // A LuckyPuzzle row adds the icons of the other random rewards and then, below, its own.
    // Repeats are kept, so a kind named by two rows shows twice in a round.
    if (row.rewardType == RewardType::LuckyPuzzle)
      for (RewardType kind : ConfigManager::DailyPrizeConfig().RandomRewards)
        if (kind != RewardType::iPhone14) add(kind);
    add(row.rewardType);
  }
}

void MainRandomBubble::OnEnable() {
  // ShowSprites takes a remainder by the list's size, so it must not start on an empty list.
  if (!AllShowSprites.empty() && RewardImage) cycle_ = StartCoroutine(ShowSprites());
}

void MainRandomBubble::OnDisable() {
  if (cycle_.IsRunning()) StopCoroutine(cycle_);
  cycle_ = {};
}

Platform::Routine MainRandomBubble::ShowSprites() {
  while (true) {
    // ShowIndex outlives a disable, so the cycle resumes at the picture it stopped on.
    ShowIndex %= static_cast<int>(AllShowSprites.size());
    RewardImage->sprite = AllShowSprites[ShowIndex];
    RewardImage->color.a = 1;
    Extension::SetImageScaleMaxSize(RewardImage.Get(), kIconBox);
    co_await Platform::Wait::SecondsRealtime(ChangeTime);
    ShowIndex = (ShowIndex + 1) % static_cast<int>(AllShowSprites.size());
  }
}

void MainRandomBubble::OnBubbleClick() {
  AudioManager::PlayAudio(AudioClipName::ClickBubble, false);
  const auto* drawn = RandomBubbleHelper::PendingOrDraw();
  if (!drawn) {
    GameManager::ShowGameTip("The bubble is empty right now. Try again later!");
    return;
  }
  const RewardType kind = drawn->rewardType;
  const int count = drawn->AwardCount;
  const int value = static_cast<int>(kind);
  // Types 20 to 33, both ends included, count in tenths: an AwardCount of 25 is passed as 2.5.
  // Other types pass the count unchanged.
  if (value >= 20 && value <= 33) {
    AwardTiltePrizePanel::InitPanel(kind, static_cast<float>(count) / 10.f, PrizeGetPos::ClaimAD);
    AwardTiltePrizePanel::settlement.onGranted = [] { RandomBubbleHelper::ClearPending(); };
    PanelManager::ShowPanel("AwardTiltePrizePanel");
  } else {
    RewardItemPanel::InitPanel(kind, static_cast<float>(count), kAd, false);
    RewardItemPanel::AddLoadCompletedEvent([](bool claimed) {
      if (claimed) RandomBubbleHelper::ClearPending();
    });
    PanelManager::ShowPanel("RewardItemPanel");
  }
}

}  // namespace BINGO
