/*
 * Runs the scratch-card loop. Layout deals a card and shows either its cover or the lock; the
 * surface's progress reports then lead to Complete, which opens the reward pop-up. Closing that
 * pop-up uses up a card and starts NextCard, which ends in Layout again. The prize in
 * curRewardTuple_ must stay unchanged from one deal to the next, since the pop-up and the prize
 * display both read it. Cards are stored in hundredths, so 100 is one whole card.
 */
#include "minigames/ScratchPanel.h"

#include <algorithm>
#include <memory>

#include "audio/AudioManager.h"
#include "basics/text/Format.h"
#include "basics/text/NumberFormat.h"
#include "bingo/GameHelper.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "minigames/ScratchItem.h"
#include "platform/anim/Shortcuts.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/TemplateWriter.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScratchSurface.h"
#include "platform/ui/Text.h"
#include "rewards/RewardItemPanel.h"
#include "rewards/RewardSprites.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "tables/TableError.h"

namespace BINGO {

namespace Wait = Platform::Wait;
using Platform::GameObject;

namespace {

// Kinds whose prize is written as cash text; ShowPrize writes the others as a number with one
// decimal.
bool IsCashKind(RewardType type) {
  return type == RewardType::Cash || type == RewardType::Amazon || type == RewardType::Walmart;
}

}  // namespace

ScratchPanel::ScratchPanel() = default;

void ScratchPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("items", items);
  v.Field("mScratchSurface", mScratchSurface);
  v.Field("mLock", mLock);
  v.Field("mProgressFill", mProgressFill);
  v.Field("mProgressText", mProgressText);
  v.Field("mCardCountText", mCardCountText);
  v.Field("mHand", mHand);
  v.Field("mCardFrame", mCardFrame);
  v.Field("mFlyRoot", mFlyRoot);
  v.Field("m_RewardObject", m_RewardObject);
  v.Field("mIcon", mIcon);
  v.Field("mCount", mCount);
  v.Field("mCloseButton", mCloseButton);
}

int ScratchPanel::ScratchCard() { return SaveManager::GetItem<int>(RewardType::ScratchCard); }

void ScratchPanel::UpdateScratchCard(int delta) {
  // The change is limited to what is stored: with 60 left, a delta of -100 becomes -60 and leaves
  // 0.
  SaveManager::UpdateItem<int>(RewardType::ScratchCard, std::max(delta, -ScratchCard()));
}

bool ScratchPanel::GetIsLock() { return ScratchCard() < kOneCard; }

int ScratchPanel::ProgressPercent(float fraction) {
  // An erased fraction of 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
  return static_cast<int>(NumberFormat::RoundHalfEven(static_cast<double>(fraction) * 100));
}

int ScratchPanel::FlyingCopies() const {
  // Copies that finished their flight stay in the list as dead pointers until the next card flies,
  // so the list's size would count too many.
  return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [](const auto& c) { return c.IsAlive(); }));
}

void ScratchPanel::InitPanelEvent() {
  if (!mScratchSurface) return;
  // The listener holds a checked pointer, so a report that arrives after the panel is destroyed
  // does nothing.
  Platform::Ptr<ScratchPanel> self = this;
  mScratchSurface->onProgress.AddListener([self](float fraction) {
    if (self) self->OnProgress(fraction);
  });
}

void ScratchPanel::InitButton() {
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { HidePanel(); });
}

void ScratchPanel::OnEnable() {
  Panel::OnEnable();
  Layout();
}

void ScratchPanel::OnDisable() {
  // Stopping the routines drops a next card still on its way; nothing is lost, because OnEnable
  // deals afresh through Layout. The flying copies are destroyed by hand since they may sit under
  // mFlyRoot or the frame's parent rather than in the card itself.
  handRoutine_.Stop();
  nextCardRoutine_.Stop();
  for (auto& copy : copies_) Platform::Destroy(copy.Get());
  copies_.clear();
  // The next showing starts from a covered card.
  ResetSurface();
  // The round resumes only if it is on screen and not yet over.
  if (PanelManager::IsPanelShowing("GamePanel") && !GameHelper::IsGameOver()) GameHelper::SetPause(false);
  Panel::OnDisable();
}

void ScratchPanel::Layout() {
  if (m_RewardObject) m_RewardObject->SetActive(false);
  // With 250 stored, the panel shows 2 cards, "50/100" and a bar filled to 0.5.
  const int stored = ScratchCard();
  const int towardNext = stored % kOneCard;
  if (mCardCountText) mCardCountText->text = std::to_string(stored / kOneCard);
  if (mProgressText) mProgressText->text = Format("{0}/100", towardNext);
  if (mProgressFill) mProgressFill->fillAmount = static_cast<float>(towardNext) / kOneCard;
  isEndScratch = false;
  // A card is dealt even when less than a whole one is stored; the lock then shows and the surface
  // stays inactive, so it can't be scratched.
  hasCard_ = Deal();
  const bool playable = hasCard_ && !GetIsLock();
  if (mLock) mLock->SetActive(!playable);
  if (mScratchSurface) mScratchSurface->gameObject()->SetActive(playable);
  // Also stops the previous card's hand timer, so two timers never run at once.
  HideHand();
  if (playable) handRoutine_ = StartCoroutine(ShowHandLater());
}

bool ScratchPanel::Deal() {
  std::vector<ScratchRewardConfigData> cells;
  try {
    cells = ConfigManager::ScratchConfig().GetScratchRewards(curRewardTuple_, SaveManager::Holdings(),
                                                            SaveManager::ScratchTime());
  } catch (const TableError& e) {
    // Nothing can be scratched, so nothing is used up.
    Platform::Log::Error(std::string("[ScratchPanel]no card can be dealt: ") + e.what());
    // The table call may have written the prize before it threw, so it is reset to match hasCard_
    // being false.
    curRewardTuple_ = {RewardType::Null, 0};
    return false;
  }
  Platform::Log::Info(std::string(RewardTypeName(curRewardTuple_.first)) + ":" +
                      std::to_string(curRewardTuple_.second));
  // Pairs views and cells up to the shorter list and skips unbound views.
  for (size_t i = 0; i < items.size() && i < cells.size(); ++i)
    if (items[i]) items[i]->SetItem(cells[i]);
  return true;
}

void ScratchPanel::ResetSurface() {
  if (mScratchSurface) mScratchSurface->ResetProgress();
}

void ScratchPanel::HideHand() {
  handRoutine_.Stop();
  if (mHand) mHand->SetActive(false);
}

Platform::Routine ScratchPanel::ShowHandLater() {
  co_await Wait::Seconds(kHandDelay);
  // The lock is checked again because the stock may have changed during the wait.
  if (mHand && !GetIsLock()) mHand->SetActive(true);
}

void ScratchPanel::OnProgress(float fraction) {
  const int percent = ProgressPercent(fraction);
  // Reports that round to 0, such as a fraction of 0.004, leave the hand and its timer alone.
  if (percent != 0) HideHand();
  // isEndScratch lets a card complete once, however many reports follow at or above 80.
  if (percent >= kCompletePercent && hasCard_ && !isEndScratch) Complete();
}

void ScratchPanel::Complete() {
  // Set first: revealing and refreshing report 100 % again.
  isEndScratch = true;
  if (mScratchSurface) mScratchSurface->RevealAll();
  AudioManager::PlayAudio(AudioClipName::ScrathResultShow, false);
  if (mScratchSurface) mScratchSurface->RefreshProgress();

  RewardItemPanel::InitPanel(curRewardTuple_.first, static_cast<float>(curRewardTuple_.second), std::string(kClaimAd),
                             false);
  // A pop-up that fails to show must not answer for this card when another one closes.
  auto waiting = std::make_shared<bool>(true);
  Platform::Ptr<ScratchPanel> self = this;
  RewardItemPanel::AddLoadCompletedEvent([self, waiting](bool claimed) {
    if (!*waiting) return;
    *waiting = false;
    // UseUpCard is static, so the card is paid for even if the panel was destroyed while the
    // pop-up was open; only the follow-up needs the panel.
    UseUpCard();
    if (self) self->OnRewardClosed(claimed);
  });
  if (!PanelManager::ShowPanel("RewardItemPanel")) *waiting = false;  // the panel system said why
}

void ScratchPanel::UseUpCard() {
  // Both saved values move together: the stock falls by one card and the scratch count, which Deal
  // passes to the table, rises by one.
  UpdateScratchCard(-kOneCard);
  SaveManager::UpdateScratchTime(1);
}

void ScratchPanel::OnRewardClosed(bool claimed) {
  // A hidden panel needs no follow-up, since its next showing deals a card anyway.
  if (!IsPanelShowing()) return;
  nextCardRoutine_.Stop();
  nextCardRoutine_ = StartCoroutine(NextCard(claimed));
}

Platform::Routine ScratchPanel::NextCard(bool claimed) {
  if (claimed && m_RewardObject) {
    ShowPrize();
    co_await Wait::Seconds(kPrizeShown);
    if (auto* group = m_RewardObject->GetComponent<Platform::CanvasGroup>())
      Platform::DOFade(*group, 0, kPrizeFade);
    // The fade is not awaited itself; this wait covers its 0.5 s and another 0.5 s with the prize
    // gone. Together with the first second, a claimed prize holds the next card back for 2 s.
    co_await Wait::Seconds(kPrizeFade + kPrizeGone);
    m_RewardObject->SetActive(false);
  }
  co_await Wait::Until([this] { return !PanelManager::HasOtherPopPanelShowing(this); });
  // The copy has to be taken before Layout, while the frame still holds the used card's cells;
  // afterwards it would show the new ones.
  FlyCardCopy();
  Layout();
  ResetSurface();
}

void ScratchPanel::ShowPrize() {
  const auto [type, amount] = curRewardTuple_;
  if (auto* group = m_RewardObject->GetComponent<Platform::CanvasGroup>()) {
    // The previous prize left the group faded to 0, so any fade still running is stopped and the
    // alpha restored.
    Platform::Tween::Kill(group);
    group->alpha = 1;
  }
  m_RewardObject->SetActive(true);
  if (mIcon) {
    mIcon->sprite = RewardSprites::DisplayIcon(type);
    Extension::SetImageScaleMaxSize(mIcon.Get(), {kPrizeIconBox, kPrizeIconBox});
  }
  if (mCount) mCount->text = IsCashKind(type) ? Extension::GetCashText(amount) : Format("{0:N1}", amount);
}

void ScratchPanel::FlyCardCopy() {
  if (!mCardFrame) return;
  GameObject* parent = mFlyRoot ? mFlyRoot.Get() : mCardFrame->parent();
  // Clones the frame by writing it out as a template and instantiating that. If either step fails,
  // only the animation is missing and the next card still comes.
  const auto layout = Platform::LayoutTemplate::FromJson(Platform::WriteTemplate(*mCardFrame), "ScratchPanel card copy");
  GameObject* copy = layout ? Platform::Instantiate(*layout, parent) : nullptr;
  if (!copy) return;
  auto& t = copy->transform();
  t.localScale = {1, 1};
  t.localRotation = 0;
  Platform::DOScale(t, kFlyScale, kFlyTurnTime).SetEase(Platform::Ease::Linear);
  Platform::DORotate(t, -360, kFlyTurnTime).SetEase(Platform::Ease::Linear);
  Platform::Ptr<GameObject> flying = copy;
  // The move is the longest tween, 2 s against 0.8 s for the turn and shrink, so the copy is
  // destroyed when the move ends.
  Platform::DOAnchorPos(t, kFlyTo, kFlyTime).OnComplete([flying] { Platform::Destroy(flying.Get()); });
  std::erase_if(copies_, [](const auto& c) { return !c.IsAlive(); });
  copies_.push_back(flying);
}

}  // namespace BINGO
