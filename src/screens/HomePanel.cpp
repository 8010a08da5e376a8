/*
 * Runs the home screen: the feature buttons, the choice of card count, the ticket refill and the
 * reward box. OnEnable subscribes to the save store and redraws the view, and OnDisable undoes the
 * subscriptions. The card buttons set playCardCount, which the price, the card stack, the refill
 * check and PLAY then work from. Update drives the refill each frame, while coroutines handle the
 * box's cooldown and card changes that must wait for a running animation.
 */
#include "screens/HomePanel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "bingo/CardStackStates.h"
#include "bingo/RoundTickets.h"
#include "bingo/guide/GuideManager.h"
#include "bingo/RoundLinks.h"
#include "core/EventManager.h"
#include "core/Extension.h"
#include "core/save/SaveManager.h"
#include "basics/text/Format.h"
#include "basics/text/ScratchCardText.h"
#include "minigames/BoxPanel.h"
#include "platform/anim/Animator.h"
#include "platform/anim/UIShortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/system/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "rewards/PrizeDataHelper.h"
#include "screens/MenuPanel.h"
#include "screens/panels/PanelManager.h"
#include "screens/ScreenMotion.h"
#include "tables/BingoGameConfig.h"
#include "tables/ConfigManager.h"
#include "tables/RewardSpriteConfig.h"

namespace BINGO {

using namespace Platform;

namespace {

// Without loaded tables the cost counts as 0, so the screen can still be drawn.
int NeedCard(int count) {
  return ConfigManager::Instance() ? ConfigManager::BingoGameConfig().GetNeedCard(count) : 0;
}
int Tickets() { return SaveManager::GetItem<int>(RewardType::BingoCard); }
int ScratchCards() { return SaveManager::GetItem<int>(RewardType::ScratchCard); }

// The link is optional; while it is unset no guide appears.
void ShowGuide(GuideStep step, GameObject* target) {
  if (RoundLinks::ShowEventGuide) RoundLinks::ShowEventGuide(step, target);
}

GameObject* ObjectOf(const Ptr<Button>& button) { return button ? button->gameObject() : nullptr; }

}  // namespace

HomePanel::HomePanel() = default;

void HomePanel::Fields(FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("m_AddCardButton", m_AddCardButton);
  v.Field("m_FreeRewardButton", m_FreeRewardButton);
  v.Field("m_BoxRewardButton", m_BoxRewardButton);
  v.Field("m_LuckyRewardsButton", m_LuckyRewardsButton);
  v.Field("m_TaskButton", m_TaskButton);
  v.Field("m_ShopButton", m_ShopButton);
  v.Field("m_ScratchButton", m_ScratchButton);
  v.Field("m_1CardButton", m_1CardButton);
  v.Field("m_2CardButton", m_2CardButton);
  v.Field("m_4CardButton", m_4CardButton);
  v.Field("m_PlayButton", m_PlayButton);
  v.Field("m_FlyBoxButton", m_FlyBoxButton);
  v.Field("m_GlassBallButton", m_GlassBallButton);
  v.Field("m_FreeRewardIconImage", m_FreeRewardIconImage);
  v.Field("m_FreeRewardCountText", m_FreeRewardCountText);
  v.Field("m_FreeRewardDescribeText", m_FreeRewardDescribeText);
  v.Field("m_FreeRewardTipImage", m_FreeRewardTipImage);
  v.Field("m_CardText", m_CardText);
  v.Field("m_NextCardText", m_NextCardText);
  v.Field("m_BoxRewardList", m_BoxRewardList);
  v.Field("m_BoxCloseProgressImage", m_BoxCloseProgressImage);
  v.Field("m_BoxCloseTimeText", m_BoxCloseTimeText);
  v.Field("m_TaskTip", m_TaskTip);
  v.Field("m_ScratchCountText", m_ScratchCountText);
  v.Field("m_ScratchBadge", m_ScratchBadge);
  v.Field("m_ChooseCardList", m_ChooseCardList);
  v.Field("m_CardsAnimator", m_CardsAnimator);
  v.Field("m_UseCardText", m_UseCardText);
  v.Field("m_GamePlayAni", m_GamePlayAni);
  v.Field("m_HandAni", m_HandAni);
  v.Field("paypal", paypal);
  v.Field("playCardCount", playCardCount);
}

void HomePanel::Awake() {
  instance_ = this;
  Panel::Awake();
  PanelManager::SubscribePanelEvent(PanelSystemEventHandler::Bind(this, &HomePanel::OnPanelEvent));
  ShowSignState();
  SetupHomeGuides();
}

// The handler is identified by object and method, so this Bind must match the one in Awake.
void HomePanel::OnDestroy() {
  PanelManager::UnSubscribePanelEvent(PanelSystemEventHandler::Bind(this, &HomePanel::OnPanelEvent));
}

// These events cover features that unlock while the screen exists, and their buttons pop in.
// Features unlocked earlier are switched on by RefreshVisibility without the effect.
void HomePanel::InitPanelEvent() {
  EventManager::AddEventListener("IsPrizeEventListener", EventManager::Action0([this] {
    ScreenMotion::PopIn(ObjectOf(m_LuckyRewardsButton));
    if (auto* guide = GuideManager::Instance()) guide->SePuzzleTrans(ObjectOf(m_LuckyRewardsButton));
    ShowGuide(GuideStep::Step_ShowPuzzleGuide, ObjectOf(m_LuckyRewardsButton));
  }), *this);
  EventManager::AddEventListener("IsCashoutEventListener", EventManager::Action0([this] {
    ScreenMotion::PopIn(paypal.Get());
    // The button pops in even during a round, but its guide is held back while the game panel is
    // showing.
    if (!PanelManager::IsPanelShowing("GamePanel")) {
      if (auto* guide = GuideManager::Instance()) guide->SetMenuCashBar(paypal.Get(), true);
      ShowGuide(GuideStep::Step_ClickCashBar, paypal.Get());
    }
  }), *this);
  EventManager::AddEventListener("IsSecondGameEndEventListener", EventManager::Action0([this] {
    ScreenMotion::PopIn(ObjectOf(m_ShopButton));
    ScreenMotion::PopIn(ObjectOf(m_TaskButton));
  }), *this);
  EventManager::AddEventListener("IsPrizeDownloadEventListener", EventManager::Action0([this] {
    ScreenMotion::SetActive(ObjectOf(m_GlassBallButton), true);
    ScreenMotion::PopIn(ObjectOf(m_FreeRewardButton));
  }), *this);
}

void HomePanel::InitButton() {
  if (m_AddCardButton) Extension::AddClickEvent(m_AddCardButton.Get(), [] { PanelManager::ShowPanel("AddCardPanel"); });
  if (m_FreeRewardButton)
    Extension::AddClickEvent(m_FreeRewardButton.Get(), [] { PanelManager::ShowPanel("AwardDailyPrizePanel"); });
  if (m_BoxRewardButton) Extension::AddClickEvent(m_BoxRewardButton.Get(), [this] { OnBoxButton(); });
  if (m_ScratchButton)
    Extension::AddClickEvent(m_ScratchButton.Get(), [] {
      MenuPanel::ShowScreenAbove([] { return PanelManager::ShowPanel("ScratchPanel"); });
    });
  const std::pair<Ptr<Button>*, int> cards[] = {{&m_1CardButton, 1}, {&m_2CardButton, 2}, {&m_4CardButton, 4}};
  // The count is copied under a new name because a structured binding cannot be captured directly
  // before C++20. The pointers in the table avoid copying the button members.
  for (const auto& [button, cardCount] : cards)
    if (*button) (*button)->onClick.AddListener([this, count = cardCount] { OnCardButton(count, true); });
  if (m_PlayButton) Extension::AddClickEvent(m_PlayButton.Get(), [this] { OnPlayButton(); });
}

// Counters are written directly here, without counting up, so that OnItemChanged later has a
// correct number on screen to start from.
void HomePanel::OnEnable() {
  Panel::OnEnable();
  SaveManager::AddItemChangedEvent(Action<RewardType>::Bind(this, &HomePanel::OnItemChanged));
  SaveManager::TaskAddChangedEvent(Action<>::Bind(this, &HomePanel::OnTaskChanged));
  SaveManager::AddSignDailyEvent(Action<>::Bind(this, &HomePanel::ShowSignState));
  if (m_CardText) m_CardText->text = Extension::GetGoldText(Tickets());
  if (m_ScratchCountText) m_ScratchCountText->text = ScratchCardText::Cards(ScratchCards());
  ScreenMotion::SetActive(m_ScratchBadge.Get(), ScratchCards() > 0);
  OnTaskChanged();
  // Applies the last choice again, without the sound since nobody tapped.
  OnCardButton(playCardCount, false);
  // Whatever state the box was left in, it can be opened again after the screen is enabled.
  ShowBoxState(0);
  RefreshVisibility();
}

// Each removal needs the same object and method as its counterpart in OnEnable.
void HomePanel::OnDisable() {
  SaveManager::RemoveItemChangedEvent(Action<RewardType>::Bind(this, &HomePanel::OnItemChanged));
  SaveManager::TaskRemoveChangedEvent(Action<>::Bind(this, &HomePanel::OnTaskChanged));
  SaveManager::RemoveSignDailyEvent(Action<>::Bind(this, &HomePanel::ShowSignState));
  Panel::OnDisable();
}

void HomePanel::RefreshVisibility() {
  const bool prizeDownload = SaveManager::IsPrizeDownload();
  ScreenMotion::SetActive(ObjectOf(m_GlassBallButton), prizeDownload);
  ScreenMotion::SetActive(ObjectOf(m_FreeRewardButton), prizeDownload);
  ScreenMotion::SetActive(ObjectOf(m_LuckyRewardsButton), SaveManager::IsPrize());
  ScreenMotion::SetActive(paypal.Get(), SaveManager::IsCashout());
  ScreenMotion::SetActive(ObjectOf(m_ShopButton), SaveManager::IsSecondGame());
  ScreenMotion::SetActive(ObjectOf(m_TaskButton), SaveManager::IsSecondGame());
}

// The kind is ignored: both counters are refreshed on any change. Each counts from the number now
// in its text, so with 12 shown and 15 stored it runs from 12 to 15, even if an earlier count was
// still under way.
void HomePanel::OnItemChanged(RewardType) {
  if (m_CardText)
    ScreenMotion::CountText(m_CardText.Get(), ScreenMotion::DigitsOf(m_CardText->text), Tickets(), 1,
                            Extension::GetGoldText, this);
  if (m_ScratchCountText)
    ScreenMotion::CountText(m_ScratchCountText.Get(), ScreenMotion::DigitsOf(m_ScratchCountText->text),
                            ScratchCards(), 1, [](int n) { return ScratchCardText::Cards(n); }, this);
  ScreenMotion::SetActive(m_ScratchBadge.Get(), ScratchCards() > 0);
}

void HomePanel::OnTaskChanged() { ScreenMotion::SetActive(m_TaskTip.Get(), SaveManager::TaskIsNeedShowTip()); }

// The tip and the caption depend only on today's sign-in. The icon and the amount need the tables
// and at least one prize; without them they keep what they show.
void HomePanel::ShowSignState() {
  ScreenMotion::SetActive(m_FreeRewardTipImage.Get(), !SaveManager::IsSignToDay());
  if (m_FreeRewardDescribeText)
    m_FreeRewardDescribeText->text = SaveManager::IsSignToDay() ? "Get for FREE tomorrow" : "Get Reward";
  if (!ConfigManager::Instance()) return;
  const auto prizes = PrizeDataHelper::GetDaliyPrizeData();
  if (prizes.empty()) return;
  const auto& first = prizes.front();
  if (m_FreeRewardIconImage) {
    // The icon's current size is the box the new sprite is fitted into, so it is read before the
    // sprite changes. An empty name or a missing image leaves the old icon in place.
    const Vector2 size = m_FreeRewardIconImage->transform().size();
    const std::string name = ConfigManager::RewardSpriteConfig().GetRewardSpriteData(first.rewardType).displayIcon;
    if (auto sprite = name.empty() ? nullptr : Resources::Load<Sprite>(name)) {
      m_FreeRewardIconImage->sprite = sprite;
      Extension::SetImageScaleMaxSize(m_FreeRewardIconImage.Get(), size);
    }
  }
  // The stored amount is in tenths: 25 is shown as "+2.5".
  if (m_FreeRewardCountText) m_FreeRewardCountText->text = "+" + Format("{0}", first.AwardCount / 10.f);
}

void HomePanel::Start() {
  Panel::Start();
  // The animators are ready from the first frame on.
  if (SaveManager::IsGuideShown(GuideStep::Step_HomePlayGuide)) ShowPlayButtonAni();
}

// Collects the guides still due and starts them together, so that two pointers do not compete for
// the screen.
void HomePanel::SetupHomeGuides() {
  auto* guide = GuideManager::Instance();
  std::vector<std::pair<GuideStep, GameObject*>> steps;
  // The prize feature unlocks in the tutorial round, before this screen is there to point at
  // it; its pointer comes first, as PLAY's starts a round.
  if (SaveManager::IsPrize() && !SaveManager::IsGuideShown(GuideStep::Step_ShowPuzzleGuide)) {
    if (guide) guide->SePuzzleTrans(ObjectOf(m_LuckyRewardsButton));
    steps.emplace_back(GuideStep::Step_ShowPuzzleGuide, ObjectOf(m_LuckyRewardsButton));
  }
  if (!SaveManager::IsGuideShown(GuideStep::Step_HomePlayGuide)) {
    // The first guided round is offered with two cards; OnEnable passes this value to
    // OnCardButton.
    playCardCount = 2;
    if (guide) guide->SetHomePlayButton(ObjectOf(m_PlayButton));
    steps.emplace_back(GuideStep::Step_HomePlayGuide, ObjectOf(m_PlayButton));
  }
  // A single step goes through the link. Two steps are handed to the guide manager as one ordered
  // list, and without a manager they are not shown.
  if (steps.size() == 1) ShowGuide(steps.front().first, steps.front().second);
  else if (steps.size() > 1 && guide) guide->ShowEventGuide(std::move(steps));
}

void HomePanel::ShowPlayButtonAni() {
  if (m_GamePlayAni) m_GamePlayAni->SetBool("ShowScaler", true);
  if (m_HandAni) m_HandAni->SetBool("ShowScaler", true);
}

// Single place where the choice changes: it updates the highlighted entry, the card stack and the
// price together.
void HomePanel::OnCardButton(int count, bool playSound) {
  if (playSound) AudioManager::PlayAudio(AudioClipName::SwapCard, false);
  playCardCount = count;
  const std::string key = std::to_string(count);
  for (auto& entry : m_ChooseCardList) {
    if (!entry) continue;
    // Entries are matched by name: for a count of 4 the one whose name contains "4" is
    // highlighted. An entry's name must therefore hold its own count and no digit of another
    // choice.
    if (auto* choose = entry->Find("choose")) choose->SetActive(entry->name().find(key) != std::string::npos);
  }
  AnimateCardStack(count);
  const std::string price = Format("-{0} Tickets", NeedCard(count));
  if (m_UseCardText) {
    m_UseCardText->text = price;
    // Its first child is the text's shadow copy.
    if (m_UseCardText->gameObject()->childCount() > 0)
      if (auto* child = m_UseCardText->gameObject()->GetChild(0)->GetComponent<Text>()) child->text = price;
  }
}

// Reads the number of cards a state ends on. "idle2" gives 2, and "24", the move from two cards to
// four, gives 4. Names that fit neither form give 0, which PlayCardStack takes as unknown.
int HomePanel::StackCount(std::string_view state) {
  const bool idle = CardStackStates::IsIdle(state);
  if (idle ? state.empty() : state.size() != 2) return 0;
  const char digit = idle ? state.back() : state[1];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

// Plays the move from the shown count to the new one: from 1 to 4 that is state "14". If the shown
// count is unknown or the move does not exist, it jumps to "idle4". The caller must have checked
// the animator.
void HomePanel::PlayCardStack(int count) {
  const int shown = StackCount(m_CardsAnimator->GetCurrentStateName());
  if (shown == count) return;
  const std::string target = std::to_string(count);
  // A state the controller lacks is reported by the animator; the idle pose still fits the count.
  if (shown == 0 || !m_CardsAnimator->Play(std::to_string(shown) + target)) m_CardsAnimator->Play("idle" + target);
}

void HomePanel::AnimateCardStack(int count) {
  // While the screen is coming up the stack's animator is not running yet: the show sets it.
  if (!m_CardsAnimator || !m_CardsAnimator->isActiveAndEnabled()) return;
  // An idle stack can change at once. During a move the change has to wait, or the cards would
  // jump.
  if (CardStackStates::IsIdle(m_CardsAnimator->GetCurrentStateName())) {
    PlayCardStack(count);
  } else {
    // A newer tap replaces the waiting change, so quick taps end in one move to the last count
    // chosen.
    StopCoroutine(CardAniIE);
    CardAniIE = StartCoroutine(CardAni(count));
  }
}

void HomePanel::OnPanelEvent(Panel* sender, const PanelEventArgs& args) {
  // The stack's animator restarts in its default state whenever the screen is shown, after
  // this panel's OnEnable: put it in the pose of the chosen count once the show is done.
  if (sender != this || args.panelState != PanelState::Show) return;
  // A change still waiting from before would otherwise play over the pose set below.
  StopCoroutine(CardAniIE);
  if (m_CardsAnimator && m_CardsAnimator->isActiveAndEnabled())
    m_CardsAnimator->Play("idle" + std::to_string(playCardCount));
}

// Waits for the running move to end, then starts the next from wherever the stack has come to
// rest. If "12" was playing and 4 was chosen, the next state is "24".
Routine HomePanel::CardAni(int count) {
  const std::string playing = m_CardsAnimator->GetCurrentStateName();
  // The wait also ends if the animator is gone or has left that state, so it cannot hang on a move
  // that was cut off. The captured name lives in the coroutine's frame and stays valid while it is
  // suspended.
  co_await Wait::Until([this, &playing] {
    return !m_CardsAnimator || !m_CardsAnimator->IsInState(playing) || m_CardsAnimator->normalizedTime() >= 1;
  });
  co_await Wait::Seconds(0.2);
  // The animator is checked again, as it may have gone during the pause.
  if (m_CardsAnimator) PlayCardStack(count);
}

// The screen stays up when PlayFromHome returns false.
void HomePanel::OnPlayButton() {
  if (RoundTickets::PlayFromHome(playCardCount)) PanelManager::HidePanel(this);
}

// Returns false when no moment is stored or the text cannot be parsed; RefillTick then starts a
// fresh interval.
bool HomePanel::NextRefillMoment(DateTime& moment) {
  const auto text = SaveManager::NewBingoCardLeftTime();
  return text && DateTime::TryParse(*text, moment);
}

void HomePanel::UpdateNewBingoCardLeftTime() {
  SaveManager::SetNewBingoCardLeftTime(Clock::Now().AddSeconds(kRefillSeconds).ToString());
}

// Meant to run after a round's tickets are spent and before playCardCount changes, as it adds the
// cost back to find the earlier count. With a cap of 20 and a cost of 4, 18 left means 22 before,
// so the interval starts now. With 15 left there were 19, and the interval already running is
// kept.
void HomePanel::ResetNewCardTime() {
  const int tickets = Tickets();
  if (tickets < MaxAutoBingoCard && tickets + NeedCard(playCardCount) >= MaxAutoBingoCard) UpdateNewBingoCardLeftTime();
}

void HomePanel::Update() { RefillTick(); }

void HomePanel::ShowRefillText(bool show) {
  if (!m_NextCardText) return;
  Text& text = *m_NextCardText;
  // A fade-out still running would hide the text at its end, even after a new fade-in had begun.
  Tween::Kill(&text);
  if (show) {
    // Made transparent before it is activated, so the text does not flash at full strength.
    text.color.a = 0;
    text.gameObject()->SetActive(true);
    DOFade(text, 1, kFadeSeconds);
  } else {
    // The completion runs later, when the text may be gone, so it holds a checked pointer.
    Ptr<Text> t = &text;
    DOFade(text, 0, kFadeSeconds).OnComplete([t] {
      if (t.IsAlive()) t->gameObject()->SetActive(false);
    });
  }
}

void HomePanel::RefillTick() {
  const int tickets = Tickets();
  if (tickets < MaxAutoBingoCard) {
    // The flag records that the countdown is shown, so each fade starts once and not on every
    // frame.
    if (!isReverting) {
      ShowRefillText(true);
      isReverting = true;
    }
    DateTime next;
    if (!NextRefillMoment(next)) {
      UpdateNewBingoCardLeftTime();
      NextRefillMoment(next);
    }
    const DateTime now = Clock::Now();
    // Hands out one ticket a tick and moves the deadline on by one interval from its old value,
    // not from now, so missed time is made up over the next ticks. With a 60-second interval and a
    // deadline 150 seconds past, three ticks give three tickets and leave 30 seconds to wait.
    // Reaching the cap stops it early.
    if (next < now) {
      next = next.AddSeconds(kRefillSeconds);
      SaveManager::SetNewBingoCardLeftTime(next.ToString());
      SaveManager::UpdateItem<int>(RewardType::BingoCard, 1);
    }
    if (m_NextCardText) m_NextCardText->text = Format("Next in {0:D2} sec", (next - now).Seconds());
  } else if (isReverting) {
    ShowRefillText(false);
    isReverting = false;
  }
}

// The state is also the index of the one visible entry: 0 can be opened, 1 is opening, 2 is
// cooling down.
void HomePanel::ShowBoxState(int state) {
  boxState_ = state;
  for (size_t i = 0; i < m_BoxRewardList.size(); ++i)
    ScreenMotion::SetActive(m_BoxRewardList[i].Get(), static_cast<int>(i) == state);
}

void HomePanel::OnBoxButton() {
  // Taps while the box is opening or cooling down are ignored, which keeps a second BoxRoutine
  // from starting beside the first.
  if (boxState_ != 0) return;
  ShowBoxState(1);
  boxRoutine_ = StartCoroutine(BoxRoutine());
}

// Draws a reward and shows it in the box panel; a draw of Null shows nothing. The setter passed as
// taken is a plain function pointer, so the listener can keep it without depending on this panel.
void HomePanel::OpenBox(bool firstOfDay, const std::string& placement, void (*taken)(bool)) {
  const BoxPanel::Reward box = BoxPanel::DrawReward(firstOfDay);
  if (box.type == RewardType::Null) return;
  BoxPanel::InitPanel(box.type, static_cast<float>(box.amount), placement);
  // The listener is added only once the panel is really up; otherwise it would stay behind and
  // react to a later, unrelated box.
  if (!PanelManager::ShowPanel("BoxPanel") || !firstOfDay) return;
  BoxPanel::AddLoadCompletedEvent([taken](bool claimed) {
    // The first-time flag is cleared on a claim only, so a first box that was declined is offered
    // as the first again.
    if (claimed) taken(false);
  });
}

// The cooldown runs whether or not the reward was claimed, or even drawn. State 0 at the end makes
// the button work again.
Routine HomePanel::BoxRoutine() {
  co_await Wait::Seconds(0.5);
  OpenBox(SaveManager::IsFirstGetBoxReward(), "限时宝箱领取", &SaveManager::SetFirstGetBoxReward);
  co_await Wait::Seconds(2);
  ShowBoxState(2);
  if (m_BoxCloseProgressImage) {
    m_BoxCloseProgressImage->fillAmount = 1;
    // Linear easing keeps the bar in step with the seconds shown in the text.
    DOFillAmount(*m_BoxCloseProgressImage, 0, static_cast<float>(kBoxCoolDown)).SetEase(Ease::Linear);
  }
  if (m_BoxCloseTimeText) m_BoxCloseTimeText->text = Format("00:{0}", kBoxCoolDown);
  // With a cooldown of 30 the text goes from 29 down to 00 in 30 steps, and the extra second after
  // the loop leaves 00 readable before the box is ready.
  for (int left = kBoxCoolDown - 1; left >= 0; --left) {
    co_await Wait::Seconds(1);
    if (m_BoxCloseTimeText) m_BoxCloseTimeText->text = Format("00:{0:D2}", left);
  }
  co_await Wait::Seconds(1);
  ShowBoxState(0);
}

void HomePanel::OnFlyBoxButton() { StartCoroutine(FlyBoxRoutine()); }

// Shares OpenBox with the timed box but has its own first-time flag, and it neither reads nor
// changes boxState_, so the two do not block each other.
Routine HomePanel::FlyBoxRoutine() {
  co_await Wait::Seconds(0.5);
  OpenBox(SaveManager::IsFirstGetFlyReward(), "飞行宝箱领取", &SaveManager::SetFirstGetFlyReward);
}

}  // namespace BINGO
