/*
 * Pays out rewards and plays their feedback from two pools, boards and flying icons, where being
 * inactive means being free. A reward with feedback runs in a fixed order: the board is shown
 * first because GetFlyTarget looks for board targets among active boards, then Fly starts one
 * coroutine per icon, then the save store is updated. The first icon to be launched calls
 * OnFirstArrival, which rolls the counter a screen registered. Without a manager instance the
 * display steps do nothing, but the credit still goes through.
 */
#include "rewards/RewardManager.h"

#include <memory>

#include "audio/AudioManager.h"
#include "core/FlyItem.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/system/Random.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "rewards/RewardBoard.h"
#include "rewards/RewardDisplayRules.h"
#include "rewards/RewardSprites.h"
#include "core/Extension.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

namespace Wait = Platform::Wait;
using Platform::Vector2;

namespace {

// A world unit is a tenth of the screen height.
float WorldUnit() { return Platform::RectTransform::RootSize().y / 10; }

// Awaited on a named tween: a tween made inside the co_await expression would be a
// temporary of the suspended full-expression.
Wait::Awaiter Done(const Platform::TweenHandle& tween) {
  // The handle is captured by value, so the condition stays valid after this function has returned
  // and the coroutine is still waiting.
  const auto done = [tween] { return !tween.IsActive(); };
  return Wait::Until(done);
}

// The icon as the reward display finds it (the table's short names live in Sprites/rewards/).
void ShowIcon(FlyItem& item, RewardType type) {
  // Only an icon that still has no sprite is filled here; one that SetItem has already given a
  // sprite keeps it.
  if (!item.mIcon || item.mIcon->sprite) return;
  item.mIcon->sprite = RewardSprites::Icon(type);
  Extension::SetImageScaleMaxSize(item.mIcon.Get(), {FlyItem::kIconBox, FlyItem::kIconBox});
}

// Swells the target to 1.3 and back to 1 in 0.05 seconds each way. FlyOne calls it for each icon
// that lands, so the counter pulses as the batch comes in.
void PopTarget(Platform::GameObject* target) {
  if (!target) return;
  auto& t = target->transform();
  Platform::Sequence::Create()
      .Append(Platform::DOScale(t, RewardManager::kTargetPopScale, RewardManager::kTargetPopTime))
      .Append(Platform::DOScale(t, 1.f, RewardManager::kTargetPopTime))
      .SetTarget(target);
}

// One icon: spread, wait, fly, (first icon: arrival), shrink, pop the target, free.
Platform::Routine FlyOne(Platform::Ptr<FlyItem> item, RewardType type, Vector2 spread,
                         Platform::Ptr<Platform::GameObject> target, Platform::Ptr<Platform::GameObject> boardRoot,
                         bool first, double rewardCount) {
  Platform::RectTransform& t = item->transform();
  const auto spreadMove = Platform::DOMove(t, spread, Platform::Random::Range(RewardManager::kSpreadTimeMin,
                                                                              RewardManager::kSpreadTimeMax))
                              .SetEase(Platform::Ease::OutBack);
  co_await Done(spreadMove);
  co_await Wait::Seconds(Platform::Random::Range(RewardManager::kWaitMin, RewardManager::kWaitMax));
  const float flight = Platform::Random::Range(RewardManager::kFlightMin, RewardManager::kFlightMax);
  // A fixed counter stays put, so its position is read once, after the wait. If the target has
  // gone by then, the icon's own resting place is used as the end and it stays where it is.
  if (HasFixedFlyTarget(type)) {
    const Vector2 end = target ? target->transform().position() : spread;
    const auto move = Platform::DOMove(t, end, flight).SetEase(Platform::Ease::InCubic);
    co_await Done(move);
  } else {
    // The board moves while others appear or hide: follow its icon.
    auto p = std::make_shared<float>(0.f);
    Platform::Ptr<FlyItem> self = item;
    const auto follow = Platform::Tween::To([p] { return *p; },
                                         [p, self, spread, target, boardRoot](float v) {
                                           *p = v;
                                           // The tween can outlive the icon, so the setter checks
                                           // it before moving it.
                                           if (!self) return;
                                           // The layout is brought up to date first; otherwise the
                                           // position read on the next line could be the one from
                                           // before a board appeared or hid.
                                           if (boardRoot) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(boardRoot.Get());
                                           const Vector2 end = target ? target->transform().position() : spread;
                                           // The end is read again at each step, so the path bends
                                           // towards a moving board. From spread (0, 0) to an end
                                           // at (10, 20), v = 0.5 puts the icon at (5, 10).
                                           self->transform().SetPosition(spread + (end - spread) * Platform::Clamp01(v));
                                         },
                                         1.f, flight)
                         .SetEase(Platform::Ease::InCubic)
                         .SetTarget(item.Get());
    co_await Done(follow);
  }
  // A batch of ten icons still gives one sound and one roll, and that roll carries the whole
  // reward count.
  if (first) {
    AudioManager::PlayAudio(AudioClipName::RewardFlyToRes, false);
    RewardManager::OnFirstArrival(type, rewardCount);
  }
  const auto shrink = Platform::DOScale(t, 0.f, RewardManager::kShrinkTime).SetEase(Platform::Ease::InBack);
  co_await Done(shrink);
  PopTarget(target.Get());
  // Deactivating the icon is what returns it to the pool for GetNewFlyItem, so it has to be the
  // last step.
  item->gameObject()->SetActive(false);
}

}  // namespace

void RewardManager::Fields(Platform::FieldVisitor& v) {
  v.Field("mRewardBoardTemplate", mRewardBoardTemplate);
  v.Field("mBoardItemRoot", mBoardItemRoot);
  v.Field("mFlyItemTemplate", mFlyItemTemplate);
  v.Field("mFlyItemRoot", mFlyItemRoot);
}

void RewardManager::Awake() {
  instance_ = this;
  // Remembers the template's height before a screen calls SetBoardTop, so that ResetBoardTop can
  // restore it.
  if (mBoardItemRoot) boardTop_ = mBoardItemRoot->transform().anchoredPosition.y;
}

void RewardManager::SetBoardTop(float y) {
  RewardManager* self = Instance();
  if (self && self->mBoardItemRoot) self->mBoardItemRoot->transform().anchoredPosition.y = y;
}

void RewardManager::ResetBoardTop() {
  if (RewardManager* self = Instance()) SetBoardTop(self->boardTop_);
}

void RewardManager::ResetStatics() {
  MenuPanel = nullptr;
  GamePanel = nullptr;
  mGoldTarget = nullptr;
  mCashTarget = nullptr;
  mGameScratchCardTarget = nullptr;
  mBingoBallTarget = nullptr;
  rollGold_ = nullptr;
  rollCash_ = nullptr;
  rollScratchCard_ = nullptr;
}

// The panel pointer doubles as the guard for both callbacks: OnFirstArrival tests it before
// calling them, as they may refer to the screen.
void RewardManager::SetMenu(Platform::Behaviour* menu, std::function<void(int)> rollGold,
                            std::function<void(float)> rollCash) {
  MenuPanel = menu;
  rollGold_ = std::move(rollGold);
  rollCash_ = std::move(rollCash);
}

void RewardManager::SetGame(Platform::Behaviour* game, std::function<void(int)> rollScratchCard) {
  GamePanel = game;
  rollScratchCard_ = std::move(rollScratchCard);
}

template <class T>
void RewardManager::Reward(RewardType type, T count) {
  SaveManager::UpdateItem<T>(type, count);
}

// The board must be active before ShowFly looks for a target; in the other order a kind that flies
// to its board would find none and send no icons.
template <class T>
void RewardManager::Reward(RewardType type, T count, Vector2 startPos, int itemCount) {
  ShowRewardBoard<T>(type, count);
  ShowFly<T>(type, startPos, count, itemCount);
  SaveManager::UpdateItem<T>(type, count);
}

// Kinds with a permanent counter get no board, as that counter already shows the change.
template <class T>
void RewardManager::ShowRewardBoard(RewardType type, T offset) {
  if (HasPermanentCounter(type)) return;
  if (RewardManager* self = Instance()) self->DisplayBoard(type, static_cast<double>(offset));
}

template <class T>
void RewardManager::ShowFly(RewardType type, Vector2 startPos, T rewardCount, int count) {
  if (RewardManager* self = Instance()) self->Fly(type, startPos, static_cast<double>(rewardCount), count);
}

// The template bodies live in this file, so other files can link only against the types listed
// here. Using another T needs its own lines.
template void RewardManager::Reward<int>(RewardType, int);
template void RewardManager::Reward<float>(RewardType, float);
template void RewardManager::Reward<int>(RewardType, int, Vector2, int);
template void RewardManager::Reward<float>(RewardType, float, Vector2, int);
template void RewardManager::ShowRewardBoard<int>(RewardType, int);
template void RewardManager::ShowRewardBoard<float>(RewardType, float);
template void RewardManager::ShowFly<int>(RewardType, Vector2, int, int);
template void RewardManager::ShowFly<float>(RewardType, Vector2, float, int);

// Activating the board takes it out of the pool, so a second reward shown meanwhile gets a
// different one.
void RewardManager::DisplayBoard(RewardType type, double offset) {
  RewardBoard* board = GetNewRewardBoard();
  if (!board) return;
  board->gameObject()->SetActive(true);
  board->UpdateBoard(type, offset);
}

// Takes the first free board, or makes one under the board root and adds it to the pool. An
// instance without a RewardBoard component is destroyed rather than pooled, and the caller gets
// null.
RewardBoard* RewardManager::GetNewRewardBoard() {
  RewardManager* self = Instance();
  if (!self) return nullptr;
  for (auto& board : self->mRewardBoard)
    if (board && !board->gameObject()->activeSelf()) return board.Get();
  if (!self->mRewardBoardTemplate) return nullptr;
  Platform::GameObject* root = self->mBoardItemRoot ? self->mBoardItemRoot.Get() : self->gameObject();
  Platform::GameObject* made = Platform::Instantiate(*self->mRewardBoardTemplate, root);
  RewardBoard* board = made ? made->GetComponent<RewardBoard>() : nullptr;
  if (!board) {
    if (made) Platform::Destroy(made);
    return nullptr;
  }
  self->mRewardBoard.emplace_back(board);
  return board;
}

// Works like GetNewRewardBoard, for icons. The caller must activate the item before asking for
// another, or the same one is returned again.
FlyItem* RewardManager::GetNewFlyItem() {
  RewardManager* self = Instance();
  if (!self) return nullptr;
  for (auto& item : self->mFlyItems)
    if (item && !item->gameObject()->activeSelf()) return item.Get();
  if (!self->mFlyItemTemplate) return nullptr;
  Platform::GameObject* root = self->mFlyItemRoot ? self->mFlyItemRoot.Get() : self->gameObject();
  Platform::GameObject* made = Platform::Instantiate(*self->mFlyItemTemplate, root);
  FlyItem* item = made ? made->GetComponent<FlyItem>() : nullptr;
  if (!item) {
    if (made) Platform::Destroy(made);
    return nullptr;
  }
  self->mFlyItems.emplace_back(item);
  return item;
}

RewardBoard* RewardManager::GetBoard(RewardType type) {
  RewardManager* self = Instance();
  if (!self) return nullptr;
  // Inactive boards are skipped because their rewardType says nothing about what is on screen.
  for (auto& board : self->mRewardBoard)
    if (board && board->gameObject()->activeSelf() && board->rewardType == type) return board.Get();
  return nullptr;
}

Platform::GameObject* RewardManager::GetFlyTarget(RewardType type) {
  auto boardIcon = [type]() -> Platform::GameObject* {
    RewardBoard* board = GetBoard(type);
    return board && board->mIcon ? board->mIcon->gameObject() : nullptr;
  };
  // Scratch cards fly to the game screen's counter while that panel is showing and to their board
  // otherwise. A board target is null unless a board of this kind is active.
  switch (FlyTargetOf(type)) {
    case FlyTarget::Gold:
      return mGoldTarget.Get();
    case FlyTarget::Cash:
      return mCashTarget.Get();
    case FlyTarget::ScratchCard:
      return PanelManager::IsPanelShowing("GamePanel") ? mGameScratchCardTarget.Get() : boardIcon();
    case FlyTarget::Ball:
      return mBingoBallTarget.Get();
    case FlyTarget::Board:
      return boardIcon();
  }
  return nullptr;
}

// The target is looked up once for the whole batch. Without one no icon starts, so OnFirstArrival
// is not called and no counter rolls.
void RewardManager::Fly(RewardType type, Vector2 startPos, double rewardCount, int count) {
  Platform::Ptr<Platform::GameObject> target = GetFlyTarget(type);
  if (!target) return;
  const float unit = WorldUnit() * kSpread;
  for (int i = 0; i < count; ++i) {
    FlyItem* item = GetNewFlyItem();
    if (!item) return;
    Platform::GameObject* object = item->gameObject();
    // Tweens still bound to the object from an earlier flight would work against the reset below.
    Platform::Tween::Kill(object);
    object->SetActive(true);
    object->SetAsLastSibling();
    auto& t = item->transform();
    t.localScale = {1, 1};
    item->SetItem(type);
    ShowIcon(*item, type);
    t.SetPosition(startPos);
    // Each axis is offset on its own, so icons scatter over a square. With a root height of 1920
    // the unit is 192, and an icon lands up to 192 away from the start on each axis.
    const Vector2 spread = startPos + Vector2(Platform::Random::Range(-1.f, 1.f), Platform::Random::Range(-1.f, 1.f)) * unit;
    item->StartCoroutine(FlyOne(item, type, spread, target, mBoardItemRoot, i == 0, rewardCount));
  }
}

// Counters roll by whole amounts. Cash arrives in cents and its callback takes dollars, so 250 is
// passed as 2.5. Kinds not listed have no counter to roll here.
void RewardManager::OnFirstArrival(RewardType type, double rewardCount) {
  const int whole = FlooredCount(rewardCount);
  switch (type) {
    case RewardType::Gold:
      if (MenuPanel && rollGold_) rollGold_(whole);
      break;
    case RewardType::Cash:
      if (MenuPanel && rollCash_) rollCash_(static_cast<float>(whole) / 100.f);
      break;
    case RewardType::ScratchCard:
      if (GamePanel && rollScratchCard_) rollScratchCard_(whole);
      break;
    default:
      break;
  }
}

}  // namespace BINGO
