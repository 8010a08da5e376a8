/*
 * Runs the prize screen's three sources of reward: the ring draw, the bubbles and the exchange of
 * pieces. Each one hands AwardTiltePrizePanel the reward plus a settlement that says what to mark
 * or charge, then opens that pop-up; nothing is granted here. Item changes in the save come back
 * through OnItemChanged, which refreshes tiles and buttons while the screen is enabled. A running
 * spin blocks drawing, refreshing, bubbles, exchange and the back button, all through CheckIsSpin.
 */
#include "prizes/PrizePanel.h"

#include <algorithm>
#include <string>

#include "basics/text/Format.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "core/time/TimeThing.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "prizes/MyMarqueeItem.h"
#include "prizes/MyPrizeItem.h"
#include "prizes/PrizeBubbleItem.h"
#include "prizes/PrizeLinks.h"
#include "rewards/AwardTiltePrizePanel.h"
#include "rewards/PopupSteps.h"
#include "rewards/PrizeDataHelper.h"
#include "rewards/RewardManager.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "tables/PrizeDataConfig.h"
#include "tables/RewardConfig.h"
#include "widgets/Marquee.h"

namespace BINGO {

using Platform::Ptr;

namespace {

void Show(Platform::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

// One flag drives all three parts, so an enabled button has its red point and no lock, and a
// disabled one the reverse.
void SetButton(const Ptr<Platform::Button>& button, const Ptr<Platform::GameObject>& redPoint,
               const Ptr<Platform::GameObject>& lock, bool on) {
  if (button) button->interactable = on;
  Show(redPoint.Get(), on);
  Show(lock.Get(), !on);
}

// An animator that is not enabled yet forgets its parameters when it starts.
void SetPulse(const Ptr<Platform::Animator>& animator, bool on) {
  if (animator && animator->isActiveAndEnabled()) animator->SetBool("ShowScaler", on);
}

}  // namespace

void PrizePanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mMarquee", mMarquee);
  v.Field("mMarqueeItems", mMarqueeItems);
  v.Field("mFreeButton", mFreeButton);
  v.Field("mDrawButton", mDrawButton);
  v.Field("mDrawRedPoint", mDrawRedPoint);
  v.Field("mDrawLock", mDrawLock);
  v.Field("mDrawAnimator", mDrawAnimator);
  v.Field("mRefreshButton", mRefreshButton);
  v.Field("mRefreshRedPoint", mRefreshRedPoint);
  v.Field("mRefreshLock", mRefreshLock);
  v.Field("mRefreshAnimator", mRefreshAnimator);
  v.Field("mDrawStateText", mDrawStateText);
  v.Field("mInfoButton", mInfoButton);
  v.Field("mProductButton", mProductButton);
  v.Field("mBubbles", mBubbles);
  v.Field("mAllGetTip", mAllGetTip);
  v.Field("mPrizeItemRoot", mPrizeItemRoot);
  v.Field("mPrizeItemCell", mPrizeItemCell);
  v.Field("mPrizeItemColumns", mPrizeItemColumns);
  v.Field("mTenDayTimer", mTenDayTimer);
}

// Clamps the saved start so that adding the period cannot leave the DateTime range. A start below
// MinTicks counts as MinTicks, and one too close to MaxTicks gives an end of exactly MaxTicks.
Platform::DateTime PrizePanel::TenDayEnd(int64_t startTicks) {
  const int64_t period = static_cast<int64_t>(kTenDaySeconds) * Platform::TimeSpan::TicksPerSecond;
  const int64_t start = std::clamp<int64_t>(startTicks, Platform::DateTime::MinTicks, Platform::DateTime::MaxTicks - period);
  return Platform::DateTime(start + period);
}

void PrizePanel::Awake() {
  Panel::Awake();
  Ptr<PrizePanel> self = this;
  if (mMarquee) mMarquee->OnSpinEnd = [self](int index) {
    if (self) self->OnSpinEnd(index);
  };
  // The hook is shared by the pop-up's class, not tied to one opening of it, so the handler first
  // checks that this screen still exists and is showing.
  AwardTiltePrizePanel::OnDrawAgain = [self] {
    if (self && self->IsPanelShowing()) self->StartDraw();
  };
  // Tiles must exist before OnEnable, which refreshes them.
  BuildPrizeItems();
  RefreshJackPot();
  BindBubbles();
}

// The hook would otherwise outlast the screen that set it.
void PrizePanel::OnDestroy() { AwardTiltePrizePanel::OnDrawAgain = nullptr; }

void PrizePanel::InitButton() {
  if (mFreeButton) Extension::AddClickEvent(mFreeButton.Get(), [this] { OnFreeButton(); });
  if (mDrawButton) Extension::AddClickEvent(mDrawButton.Get(), [this] { OnDrawButton(); });
  if (mRefreshButton) Extension::AddClickEvent(mRefreshButton.Get(), [this] { OnRefreshButton(); });
  if (mBackButton)
    Extension::AddClickEvent(mBackButton.Get(), [this] {
      // While the ring spins the screen stays open and CheckIsSpin shows its tip instead.
      if (!CheckIsSpin()) HidePanel();
    });
  if (mInfoButton)
    Extension::AddClickEvent(mInfoButton.Get(), [] {
      // The downloaded screen is used when the link has been filled; otherwise the panel manager
      // opens it by name.
      if (PrizeLinks::ShowBundlePanel) PrizeLinks::ShowBundlePanel("PrizeRulePanel", "prizepanel");
      else PanelManager::ShowPanel("PrizeRulePanel");
    });
  // The product button has no action of its own.
}

void PrizePanel::OnEnable() {
  Panel::OnEnable();
  // Subscribed only while enabled. The refreshes below make up for changes that came while the
  // screen was off.
  SaveManager::AddItemChangedEvent(Action<RewardType>::Bind(this, &PrizePanel::OnItemChanged));
  BindBubbles();  // a new day redraws them
  RefreshPrizeItems();
  CheckBtnState();
  StartCountdown();
  RewardManager::SetBoardTop(kBoardTop);
}

void PrizePanel::Update() {
  if (!pulsePending_) return;
  // CheckBtnState only records the pulse, because during OnEnable the animators may not be running
  // yet and SetPulse would skip them. Several calls before one Update end in a single pass with
  // the latest state.
  pulsePending_ = false;
  SetPulse(mDrawAnimator, drawPulse_);
  SetPulse(mRefreshAnimator, !drawPulse_);
}

void PrizePanel::OnDisable() {
  RewardManager::ResetBoardTop();
  // Must name the same object and method as the subscription in OnEnable.
  SaveManager::RemoveItemChangedEvent(Action<RewardType>::Bind(this, &PrizePanel::OnItemChanged));
  Panel::OnDisable();
}

void PrizePanel::OnItemChanged(RewardType) {
  RefreshPrizeItems();
  CheckBtnState();
}

// ---- The jackpot ring ----

bool PrizePanel::CheckIsSpin() const {
  // More than a query: a true result has already told the player why nothing happens, so callers
  // simply return.
  const bool spinning = mMarquee && mMarquee->IsSpinning;
  if (spinning) GameManager::ShowGameTip("The drawing is underway");
  return spinning;
}

// Slot i shows jackpot entry i, and OnSpinEnd relies on that match. With 8 slots and 6 entries,
// slots 6 and 7 are hidden; entries beyond the last slot are not shown and only logged.
void PrizePanel::RefreshJackPot() {
  const auto jackpot = PrizeDataHelper::GetCurJackpot();
  for (size_t i = 0; i < mMarqueeItems.size(); ++i) {
    MyMarqueeItem* item = mMarqueeItems[i].Get();
    if (!item) continue;
    item->gameObject()->SetActive(i < jackpot.size());
    if (i < jackpot.size()) item->Bind(jackpot[i]);
  }
  if (jackpot.size() > mMarqueeItems.size())
    Platform::Log::Error("PrizePanel: {} jackpot entries for {} ring slots", jackpot.size(), mMarqueeItems.size());
}

void PrizePanel::CheckBtnState() {
  Show(mFreeButton ? mFreeButton->gameObject() : nullptr, !SaveManager::IsFristSpinPrize());
  // Draw and refresh exclude each other: drawing is open until the whole jackpot is drawn, and
  // only then does refresh unlock.
  const bool allDrawn = PrizeDataHelper::CheckJackpotAllHas();
  SetButton(mDrawButton, mDrawRedPoint, mDrawLock, !allDrawn);
  SetButton(mRefreshButton, mRefreshRedPoint, mRefreshLock, allDrawn);
  drawPulse_ = !allDrawn;
  pulsePending_ = true;
  if (mFreeButton) mFreeButton->interactable = !allDrawn;
  if (mDrawStateText) mDrawStateText->text = allDrawn ? std::string(kAllDrawnText) : std::string();
}

// Shared by the free button, the rewarded ad and the pop-up's draw-again hook. Returns true only
// if the ring really started.
bool PrizePanel::StartDraw() {
  // Tested here as well as in the button handlers, since an ad callback or the draw-again hook
  // arrives later and another spin may have begun.
  if (CheckIsSpin()) return false;
  const std::vector<int> weights = PrizeDataHelper::GetJackPotWeight();
  if (std::none_of(weights.begin(), weights.end(), [](int w) { return w > 0; })) {
    // Every entry is drawn: a weighted pick would land on entry 0 again.
    GameManager::ShowGameTip(std::string(kAllDrawnText));
    CheckBtnState();
    return false;
  }
  const int index = PrizeDataHelper::FromWeight(weights);
  GameManager::Log(Format("实物碎片目标下标：{0}", index));
  if (!mMarquee || !mMarquee->StartDraw(index)) {
    Platform::Log::Error("PrizePanel: the ring cannot run to slot {}", index);
    return false;  // the free draw stays unused
  }
  // Set only after the ring has started, so a failed start costs nothing. The first successful
  // draw of any kind sets it, and CheckBtnState then hides the free button.
  if (!SaveManager::IsFristSpinPrize()) SaveManager::SetIsFristSpinPrize(true);
  CheckBtnState();
  return true;
}

void PrizePanel::OnSpinEnd(int index) {
  const auto& jackpot = SaveManager::RealJackpotData();
  // The index comes from the ring, so it is checked against the saved jackpot before use.
  if (index < 0 || index >= static_cast<int>(jackpot.size())) {
    Platform::Log::Error("PrizePanel: the ring stopped on slot {} without a jackpot entry", index);
    return;
  }
  // A copy, since the settlement keeps the entry after this method returns.
  const auto entry = jackpot[index];
  // Marked claimed only by the claim, together with its grant.
  AwardTiltePrizePanel::InitPanel(entry.rewardType, static_cast<float>(entry.AwardCount) / 10.f, PrizeGetPos::Draw);
  AwardTiltePrizePanel::settlement.jackpotIndex = index;
  AwardTiltePrizePanel::settlement.jackpot = entry;
  Ptr<PrizePanel> self = this;
  // Runs on the grant, perhaps after the screen is gone, hence the test. The mark follows what the
  // save says about the entry instead of being assumed claimed.
  AwardTiltePrizePanel::settlement.onGranted = [self, index] {
    if (!self) return;
    if (index < static_cast<int>(self->mMarqueeItems.size()) && self->mMarqueeItems[index])
      self->mMarqueeItems[index]->SetClaimed(PrizeDataHelper::GetJackpotHas(index), true);
    self->CheckBtnState();
  };
  CheckBtnState();
  PanelManager::ShowPanel("AwardTiltePrizePanel");
}

void PrizePanel::OnFreeButton() {
  if (CheckIsSpin()) return;
  StartDraw();
}

void PrizePanel::OnDrawButton() {
  if (CheckIsSpin()) return;
  // Asked before the ad, so the player doesn't watch one for a draw that cannot happen. StartDraw
  // checks the weights again afterwards.
  if (PrizeDataHelper::CheckJackpotAllHas()) {
    GameManager::ShowGameTip(std::string(kAllDrawnText));
    return;
  }
  Ptr<PrizePanel> self = this;
  PopupSteps::RequestRewardedAd(std::string(kDrawAd), [self] {
    if (self) self->StartDraw();
  });
}

void PrizePanel::OnRefreshButton() {
  if (CheckIsSpin() || !PrizeDataHelper::CheckJackpotAllHas()) return;
  Ptr<PrizePanel> self = this;
  PopupSteps::RequestRewardedAd(std::string(kRefreshAd), [self] {
    // Asked again after the ad: if the jackpot was already renewed meanwhile, a second renewal
    // would throw away undrawn entries and raise the count twice.
    if (!self || !PrizeDataHelper::CheckJackpotAllHas()) return;
    PrizeDataHelper::AddRefreshCount();
    PrizeDataHelper::SetRealJackpot();
    // Comes after both changes, so the checkpoint covers the new count together with the new
    // jackpot.
    SaveManager::Checkpoint("prize refresh");
    self->RefreshJackPot();
    self->CheckBtnState();
  });
}

// ---- Bubbles ----

void PrizePanel::BindBubbles() {
  // This list lives only for the call, which works because Bind copies the entry. Bubbles past its
  // end get nullptr and hide; the others remember their position as their slot.
  const auto bubbles = PrizeDataHelper::GetCurBubble();
  for (size_t i = 0; i < mBubbles.size(); ++i)
    if (mBubbles[i]) {
      mBubbles[i]->onClick = [this](PrizeBubbleItem& bubble) { OnBubble(bubble); };
      mBubbles[i]->Bind(i < bubbles.size() ? &bubbles[i] : nullptr, static_cast<int>(i));
    }
  Show(mAllGetTip.Get(), CheckBubbleAllGet());
}

bool PrizePanel::CheckBubbleAllGet() const {
  // A bubble that is still fading already counts as collected, and a missing one is ignored.
  return std::none_of(mBubbles.begin(), mBubbles.end(), [](const Ptr<PrizeBubbleItem>& b) { return b && b->IsPresent(); });
}

void PrizePanel::OnBubble(PrizeBubbleItem& bubble) {
  if (CheckIsSpin()) return;
  Ptr<PrizePanel> self = this;
  // The ad ends later, so the bubble is held by a Ptr and checked again then; a second request for
  // a bubble already collected stops there.
  Ptr<PrizeBubbleItem> item = &bubble;
  PopupSteps::RequestRewardedAd(std::string(kBubbleAd), [self, item] {
    if (!self || !item || !item->IsPresent()) return;
    // Its place in today's list: the bubbles before it that were collected are gone from it.
    int index = item->Slot();
    // With slots 0 to 3, of which 0 and 2 are no longer present, slot 3 gives 3 - 2 = 1, its place
    // among those left.
    for (const auto& other : self->mBubbles)
      if (other && other->Slot() < item->Slot() && !other->IsPresent()) --index;
    const auto entry = item->Entry();
    // Must come before the tip is updated below, so that taking the last bubble brings the tip up.
    item->Disappear();
    AwardTiltePrizePanel::InitPanel(entry.rewardType, static_cast<float>(entry.AwardCount) / 10.f, PrizeGetPos::Bubble);
    AwardTiltePrizePanel::settlement.bubbleIndex = index;
    AwardTiltePrizePanel::settlement.bubble = entry;
    PanelManager::ShowPanel("AwardTiltePrizePanel");
    Show(self->mAllGetTip.Get(), self->CheckBubbleAllGet());
  });
}

// ---- Exchange tiles ----

void PrizePanel::BuildPrizeItems() {
  if (!mPrizeItemRoot || !ConfigManager::Instance()) return;
  // An empty table or a single row builds no tile; the loop compares i + 1 with the size because
  // size - 1 would wrap around at 0.
  const auto rows = ConfigManager::PrizeDataConfig().prizeItemDatas;
  // At least 1, since the grid below divides by it.
  const int columns = std::max(1, mPrizeItemColumns);
  // Every row but the last (the lucky piece, which is never exchanged).
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    Platform::GameObject* tile = Platform::Instantiate("MyPrizeItem", mPrizeItemRoot.Get());
    auto* item = tile ? tile->GetComponent<MyPrizeItem>() : nullptr;
    if (!item) {
      Platform::Log::Error("PrizePanel: the exchange tile template has no MyPrizeItem");
      return;
    }
    // Fills the grid row by row, centred on x = 0. With 3 columns and a cell of 200 by 100, tile 4
    // falls in row 1, column 1: left is -200, so x is 0, and y is -150, the middle of the second
    // row.
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    const float left = -mPrizeItemCell.x * static_cast<float>(columns - 1) / 2;
    tile->transform().anchoredPosition = {left + mPrizeItemCell.x * static_cast<float>(column),
                                          -mPrizeItemCell.y * (static_cast<float>(row) + 0.5f)};
    tile->SetName("Item" + std::to_string(i));
    item->onExchange = [this](MyPrizeItem& tileItem) { OnExchange(tileItem); };
    item->Bind(rows[i]);
    // RefreshPrizeItems calls these without a null check, so a tile must not be destroyed while it
    // is listed.
    prizeItems_.push_back(item);
  }
}

void PrizePanel::RefreshPrizeItems() {
  for (MyPrizeItem* item : prizeItems_) item->Refresh();
}

void PrizePanel::OnExchange(MyPrizeItem& item) {
  // The held pieces are read again at the press, so a button left visible from an older state
  // cannot open the pop-up.
  if (CheckIsSpin() || !item.CanExchange()) return;
  const int tickets = ConfigManager::RewardConfig().GetBingoCardReward();
  AwardTiltePrizePanel::InitPanel(RewardType::BingoCard, static_cast<float>(tickets), PrizeGetPos::Claim);
  // The pieces go with the grant, in the same save.
  AwardTiltePrizePanel::settlement.costType = item.Row().itemType;
  // The cost is cut to a whole number: 12.5 in the table would charge 12.
  AwardTiltePrizePanel::settlement.cost = static_cast<float>(static_cast<int>(item.Row().all));
  PanelManager::ShowPanel("AwardTiltePrizePanel");
}

// ---- The ten-day countdown ----

void PrizePanel::StartCountdown() {
  if (!mTenDayTimer) return;
  const Platform::DateTime end = TenDayEnd(SaveManager::PrizeTenDayTimeTicks());
  Platform::GameObject* timer = mTenDayTimer->gameObject();
  // A period that is already over hides the timer and never starts it.
  if (Platform::Clock::Now() >= end) {
    timer->SetActive(false);
    return;
  }
  mTenDayTimer->IsPeriod = false;
  mTenDayTimer->SetEndTime(end);
  // This runs on each enable, so the callback from the last time is dropped before a new one is
  // added.
  mTenDayTimer->RemoveAllTimeEndCallback();
  Ptr<Platform::GameObject> object = timer;
  mTenDayTimer->AddTimeEndCallback([object] {
    if (object) object->SetActive(false);
  });
  mTenDayTimer->StartOnceTime();
}

}  // namespace BINGO
