#include "bingo/pickups/BingoExtraBonus.h"

#include <algorithm>
#include <string>

#include "audio/AudioClipName.h"
#include "audio/AudioManager.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundLinks.h"
#include "bingo/guide/GuideManager.h"
#include "bingo/pickups/BingoExtraBonusItem.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "widgets/Progress.h"

namespace BINGO {

using K = BingoExtraRewardType;
using Platform::Routine;
namespace Wait = Platform::Wait;

void BingoExtraBonus::Fields(Platform::FieldVisitor& v) {
  v.Field("mProgressMaxPoint", mProgressMaxPoint);
  v.Field("mProgress", mProgress);
  v.Field("mMulti", mMulti);
  v.Field("mBingoExtraBonusItemTemplate", mBingoExtraBonusItemTemplate);
  v.Field("mItemRoot", mItemRoot);
  v.Field("mRewardHolder", mRewardHolder);
  v.Field("mBoxReward", mBoxReward);
  v.Field("mCheckTileReward", mCheckTileReward);
  v.Field("mCashGoldReward", mCashGoldReward);
  v.Field("mBg", mBg);
  v.Field("mFullFX", mFullFX);
}

void BingoExtraBonus::LinkRound() {
  RoundLinks::StartExtraBonus = [] {
    if (auto* m = Instance()) m->StartUpdateProgress();
  };
  RoundLinks::HasRewardFlying = [] {
    auto* m = Instance();
    return m && m->HasRewardFlying();
  };
}

void BingoExtraBonus::Awake() {
  instance_ = this;
  Platform::Ptr<BingoExtraBonus> self = this;
  GameHelper::AddTileCheckEvent([self] {
    if (self) self->UpdatePoint();
  });
  LinkRound();
  if (mProgressMaxPoint < 1) {
    Platform::Log::Warn("BingoExtraBonus: mProgressMaxPoint must be at least 1; using 1");
    mProgressMaxPoint = 1;
  }
  ShowBar(0);
}

void BingoExtraBonus::OnEnable() {
  instance_ = this;
  if (mBg) mBg->SetActive(SaveManager::GetGameGuideStep() >= GuideStep::Step_NewbieGuideCompleted);
  bag.OnShown();
  // Items whose flight was cut short when the screen went are free again.
  for (auto& item : bingoExtraBonusItems)
    if (item && !item->IsFlying()) item->gameObject()->SetActive(false);
}

void BingoExtraBonus::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

bool BingoExtraBonus::HasRewardFlying() const {
  return std::any_of(bingoExtraBonusItems.begin(), bingoExtraBonusItems.end(),
                     [](const auto& item) { return item && item->IsBusy(); });
}

void BingoExtraBonus::ShowBar(float value) {
  if (mProgress) mProgress->InitSlider(value);
}

void BingoExtraBonus::StartUpdateProgress() {
  if (GameHelper::IsGuideGame()) return;
  meterRoutine_.Stop();
  currentPoint = 0;
  bag.StartRound(ConfigManager::BingoExtraBonusConfig().GetAllBingoExtraBonusConfigDatas(),
                 GameHelper::BingoBoardCount());
  if (isActiveAndEnabled()) meterRoutine_ = StartCoroutine(MeterSequence());
}

void BingoExtraBonus::ShowReward(K kind, int count) {
  auto face = [](const Platform::Ptr<Platform::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
  };
  face(mRewardHolder, kind == K::Null);
  face(mBoxReward, kind == K::Box);
  face(mCheckTileReward, kind == K::CheckTile);
  face(mCashGoldReward, kind == K::RandomReward);
  if (mMulti) mMulti->text = kind != K::Null && count > 0 ? "x" + std::to_string(count) : std::string();
}

Routine BingoExtraBonus::MeterSequence() {
  while (true) {
    float target = static_cast<float>(currentPoint) / mProgressMaxPoint;
    float shown = 0;
    while (true) {
      // Fill towards the target; new daubs keep the bar moving.
      while (shown < target) {
        shown = std::min(target, shown + kFillSpeed * Platform::Time::deltaTime);
        ShowBar(std::min(shown, 1.f));
        if (shown < target) co_await Wait::Frame();
      }
      ShowBar(std::min(target, 1.f));
      co_await Wait::Frame();
      if (target >= 1) break;
      ShowReward(K::Null);
      target = static_cast<float>(currentPoint) / mProgressMaxPoint;
    }
    // Full.
    if (!SaveManager::IsGuideShown(GuideStep::Step_ShowGamePropGuide)) {
      if (auto* guide = GuideManager::Instance(); guide && mBg) {
        guide->SetGamePropTrans(mBg.Get());
        guide->ShowEventGuide(GuideStep::Step_ShowGamePropGuide, mBg.Get());
        // Up, or already tapped away in the frame it opened.
        Platform::Ptr<GuideManager> held = guide;
        const auto guideUpOrGone = [held] {
          return PanelManager::IsPanelShowing("GuidePanel") || !held || !held->IsPointerWaiting();
        };
        co_await Wait::Until(guideUpOrGone);
        co_await Wait::Until([] { return !PanelManager::HasPopPanelShowing(); });
      }
    }
    AudioManager::PlayAudio(AudioClipName::FullItemTooltip, false);
    if (mFullFX) mFullFX->Play();
    co_await OnReward();
    co_await Wait::Seconds(kAfterBurst);
    shown = std::min(shown, 1.f);
    while (shown > 0) {
      shown = std::max(0.f, shown - kDrainSpeed * Platform::Time::deltaTime);
      ShowBar(std::min(shown, 1.f));
      if (shown > 0) co_await Wait::Frame();
    }
    currentPoint -= mProgressMaxPoint;
    ShowReward(K::Null);
  }
}

Routine BingoExtraBonus::OnReward() {
  auto& rng = Platform::Random::Generator();
  ExtraBonusBag::Choice choice = bag.Choose(GameHelper::CheckTileHasBoxReward(), rng);
  if (choice.waitForBoxes) co_await Wait::Until([] { return !GameHelper::CheckTileHasBoxReward(); });
  if (choice.kind == K::Null) co_return;  // every kind has retired
  const int count = bag.Take(choice.kind);
  ShowReward(choice.kind, count);
  BuildFlyItems(choice.kind, count);
  if (bag.RowOf(choice.kind)) bag.Lower(choice.kind);
}

int BingoExtraBonus::BuildFlyItems(K kind, int count) {
  std::vector<BingoTile*> targets;
  if (kind == K::CheckTile) {
    for (BingoTile* t : GameHelper::GetEmptyTiles())
      if (t->TileRewardType() != K::Box) targets.push_back(t);
  } else {
    targets = GameHelper::GetEmptyRewardTiles();
  }
  const auto plan = PlanFlyItems(kind, count, std::move(targets), Platform::Random::Generator());
  int sent = 0;
  for (const auto& [itemKind, tile] : plan) {
    BingoExtraBonusItem* item = TakeItem();
    if (!item) break;
    item->SetItem(itemKind, tile);
    item->transform().SetPosition(transform().position());
    item->StartMove();
    ++sent;
  }
  return sent;
}

BingoExtraBonusItem* BingoExtraBonus::TakeItem() {
  for (auto& item : bingoExtraBonusItems)
    if (item && !item->IsBusy()) {
      item->gameObject()->SetActive(true);
      return item.Get();
    }
  if (!mBingoExtraBonusItemTemplate) {
    Platform::Log::Error("BingoExtraBonus: no item template; the burst sends nothing");
    return nullptr;
  }
  Platform::GameObject* root = mItemRoot ? mItemRoot.Get() : gameObject();
  Platform::GameObject* made = Platform::Instantiate(*mBingoExtraBonusItemTemplate, root);
  auto* item = made ? made->GetComponent<BingoExtraBonusItem>() : nullptr;
  if (!item) {
    Platform::Log::Error("BingoExtraBonus: the item template has no BingoExtraBonusItem");
    if (made) Platform::Destroy(made);
    return nullptr;
  }
  made->SetActive(true);
  bingoExtraBonusItems.push_back(item);
  return item;
}

}  // namespace BINGO
