/*
 * Lets the player pick 1, 2 or 4 cards and start another round at the matching ticket price. The
 * choice lives in playCardCount, which the marks, the cost text and the play button all read. A
 * tap updates the marks and the cost at once, while the card stack animation may first have to
 * wait for a running transition to finish.
 */
#include "bingo/RePlayPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "bingo/CardStackStates.h"
#include "bingo/GameHelper.h"
#include "bingo/RoundTickets.h"
#include "core/Extension.h"
#include "basics/text/Format.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

namespace Wait = Platform::Wait;

void RePlayPanel::Fields(Platform::FieldVisitor& v) {
  Panel::Fields(v);
  v.Field("mCloseButton", mCloseButton);
  v.Field("mPlayButton", mPlayButton);
  v.Field("m_1_Card_Button", m_1_Card_Button);
  v.Field("m_2_Card_Button", m_2_Card_Button);
  v.Field("m_4_Card_Button", m_4_Card_Button);
  v.Field("m_ChooseCardList", m_ChooseCardList);
  v.Field("m_CardsAnimator", m_CardsAnimator);
  v.Field("m_UseCardText", m_UseCardText);
  v.Field("playCardCount", playCardCount);
  v.Field("OneCardUse", OneCardUse);
}

void RePlayPanel::InitButton() {
  const auto card = [this](const Platform::Ptr<Platform::Button>& button, int count) {
    if (button) Extension::AddButtonEvent(button.Get(), [this, count] { OnCardButton(count); }, AudioClipName::SwapCard);
  };
  card(m_1_Card_Button, 1);
  card(m_2_Card_Button, 2);
  card(m_4_Card_Button, 4);
  if (mPlayButton) Extension::AddClickEvent(mPlayButton.Get(), [this] { OnPlayButton(); });
  if (mCloseButton) Extension::AddClickEvent(mCloseButton.Get(), [this] { PanelManager::HidePanel(this); });
}

void RePlayPanel::OnEnable() {
  // A last count other than 1, 2 or 4 leaves the earlier choice and the stack as they were.
  Panel::OnEnable();
  // The count just played is chosen again, and its price shows before the player taps.
  if (const int played = GameHelper::BingoBoardCount(); played == 1 || played == 2 || played == 4) {
    playCardCount = played;
    if (m_CardsAnimator) m_CardsAnimator->Play("idle" + std::to_string(played));
  }
  RefreshChoice();
  RefreshCost();
}

void RePlayPanel::RefreshChoice() {
  const std::string digits = std::to_string(playCardCount);
  for (auto& entry : m_ChooseCardList) {
    if (!entry) continue;
    Platform::GameObject* mark = entry->Find("choose");
    // The mark goes on where the entry's name contains the digit anywhere, so a name must not hold
    // the digit of another choice.
    if (mark) mark->SetActive(entry->name().find(digits) != std::string::npos);
  }
}

void RePlayPanel::RefreshCost() {
  if (!m_UseCardText) return;
  // Two cards at 27 each read "-54 Tickets". The first child of the text, if it has a Text of its
  // own, gets the same string and must stay in step.
  const std::string text = Format("-{0} Tickets", playCardCount * OneCardUse);
  m_UseCardText->text = text;
  if (Platform::GameObject* child = m_UseCardText->gameObject()->GetChild(0))
    if (auto* label = child->GetComponent<Platform::Text>()) label->text = text;
}

void RePlayPanel::OnCardButton(int count) {
  playCardCount = count;
  RefreshChoice();
  // Without an animator the choice and the cost still change; only the stack movement is left out.
  if (!m_CardsAnimator) {
  } else if (CardStackStates::IsIdle(m_CardsAnimator->GetCurrentStateName())) {
    m_CardsAnimator->Play(*CardStackStates::After(m_CardsAnimator->GetCurrentStateName(), count));
  } else {
    // A newer tap replaces the wait of the one before, so just the last count tapped during a
    // transition is played.
    stackRoutine_.Stop();
    stackRoutine_ = StartCoroutine(StackAfterTransition(m_CardsAnimator->GetCurrentStateName(), count));
  }
  RefreshCost();
}

Platform::Routine RePlayPanel::StackAfterTransition(std::string clip, int count) {
  // The transition playing at the tap decides the next one ("14" then 2: "42").
  const std::string* playing = &clip;  // the frame outlives the wait
  // The wait ends when the clip has played through, when the animator has moved to another state,
  // or when the animator is gone; without the last two cases it could go on forever.
  co_await Wait::Until([this, playing] {
    return !m_CardsAnimator || !m_CardsAnimator->IsInState(*playing) || m_CardsAnimator->normalizedTime() >= 1;
  });
  co_await Wait::Seconds(0.2);
  // The animator is tested again because it may have gone away during the waits.
  if (!m_CardsAnimator) co_return;
  if (auto next = CardStackStates::After(clip, count)) m_CardsAnimator->Play(*next);
}

void RePlayPanel::OnPlayButton() {
  // The panel closes only if the round was started; otherwise it stays open with the choice
  // intact.
  if (RoundTickets::PlayFromReplay(playCardCount, OneCardUse)) PanelManager::HidePanel(this);
}

}  // namespace BINGO
