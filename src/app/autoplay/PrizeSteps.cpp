#include "app/autoplay/PrizeSteps.h"

#include "core/save/SaveManager.h"
#include "delivery/DownloadPartials.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "prizes/MyPrizeItem.h"
#include "prizes/PrizeBubbleItem.h"
#include "prizes/PrizePanel.h"
#include "rewards/AwardTiltePrizePanel.h"
#include "screens/HomePanel.h"
#include "screens/panels/PanelManager.h"
#include "widgets/Marquee.h"

namespace App {

using BINGO::PanelManager;
using BINGO::SaveManager;
using Platform::Button;

namespace {

bool Pressable(const Button* b) { return b && b->interactable && b->gameObject()->activeInHierarchy(); }

// Its centre a good way inside the screen, where a player sees it whole.
bool WellInside(const Platform::GameObject* object) {
  constexpr float kMargin = 200;
  const Platform::Vector2 p = Platform::Input::ScreenPointOf(object), size = Platform::RectTransform::RootSize();
  return p.x >= kMargin && p.y >= kMargin && p.x <= size.x - kMargin && p.y <= size.y - kMargin;
}

BINGO::PrizePanel* PrizeScreen() {
  return dynamic_cast<BINGO::PrizePanel*>(PanelManager::GetPanel("PrizePanel"));
}

}  // namespace

bool PrizeSteps::Click(Button* b, const std::string& what) {
  if (!Pressable(b) || !Platform::Input::Click(b->gameObject())) return false;
  h_.line("clicks " + what);
  h_.clicked();
  return true;
}

void PrizeSteps::NewRound() {
  const int round = SaveManager::BingoGameTimes();
  if (round == round_) return;
  round_ = round;
  visited_ = homeBubble_ = false;
}

bool PrizeSteps::AtHome() {
  auto* home = BINGO::HomePanel::Instance();
  if (!home || !SaveManager::Instance() || h_.paused()) return false;
  NewRound();
  Button* lucky = home->m_LuckyRewardsButton.Get();
  if (!SaveManager::IsPrize() || !Pressable(lucky)) return false;
  auto* download = lucky->gameObject()->GetComponent<BINGO::DownloadPartial_Prize>();
  if (!SaveManager::IsPrizeDownload()) {
    if (download && download->IsFilling()) return true;  // the bar fills
    if (downloadStarted_) return false;
    downloadStarted_ = true;
    return Click(lucky, "LUCKY at home: the prize feature downloads");
  }
  if (!homeShot_ && ruleRead_) {  // back from the prize screen, every button grown in
    homeShot_ = true;
    h_.screenshot("home-prizes.png");
  }
  if (!dailyPrize_ && home->m_FreeRewardButton && !SaveManager::IsSignToDay()) {
    dailyPrize_ = true;
    if (Click(home->m_FreeRewardButton.Get(), "DAILY at home")) return true;
  }
  // The random bubble rides the glass ball, which can be tapped while it flies (it starts off
  // the screen's edge): the first time the bot waits for it, later only a ball in reach is tapped.
  if (!homeBubble_) {
    Button* ball = home->m_GlassBallButton.Get();
    if (Pressable(ball) && (glassBallTapped_ || WellInside(ball->gameObject()))) {
      if (!glassBallTapped_) h_.screenshot("home-glassball.png");
      if (Click(ball, "the glass ball's random bubble at home")) {
        homeBubble_ = glassBallTapped_ = true;
        return true;
      }
    }
    if (glassBallTapped_) {
      homeBubble_ = true;
    } else {
      if (glassBallWaitFrom_ < 0) glassBallWaitFrom_ = h_.now();
      if (h_.now() - glassBallWaitFrom_ < kGlassBallWait) return true;
      glassBallTapped_ = homeBubble_ = true;  // gives up on it
    }
  }
  if (!visited_) {
    visited_ = true;
    drawsThisVisit_ = 0;
    bubbleThisVisit_ = refreshedThisVisit_ = false;
    return Click(lucky, "LUCKY at home: the prize screen");
  }
  return false;
}

bool PrizeSteps::OnScreen() {
  BINGO::PrizePanel* screen = PrizeScreen();
  if (!screen || !screen->IsPanelShowing()) return false;
  // Once a run, a drawn piece is taken with "draw again" (a video, then the next draw).
  auto* popup = dynamic_cast<BINGO::AwardTiltePrizePanel*>(PanelManager::GetPanel("AwardTiltePrizePanel"));
  if (!drawAgainUsed_ && popup && popup->IsPanelShowing() && BINGO::AwardTiltePrizePanel::getPos == BINGO::PrizeGetPos::Draw &&
      !h_.paused() && Click(popup->mDrawAgainButton.Get(), "DRAW AGAIN on the prize pop-up")) {
    drawAgainUsed_ = true;
    ++draws_;
    return true;
  }
  // Other pop-ups over the prize screen are the caller's (the reward pop-up, the rules).
  for (const char* over : {"AwardTiltePrizePanel", "PrizeRulePanel"})
    if (PanelManager::IsPanelShowing(over)) {
      if (std::string(over) != "PrizeRulePanel" || ruleShot_) return false;
      if (ruleSeenAt_ < 0) ruleSeenAt_ = h_.now();
      if (h_.now() - ruleSeenAt_ < kOpenSeconds) return true;  // it grows in before it is read
      ruleShot_ = true;
      h_.screenshot("prize-rules.png");
      return false;
    }
  if (h_.paused() || (screen->mMarquee && screen->mMarquee->IsSpinning)) return true;
  if (screenSeenAt_ < 0) screenSeenAt_ = h_.now();
  if (!prizeShot_ && h_.now() - screenSeenAt_ >= kOpenSeconds) {
    prizeShot_ = true;
    h_.screenshot("prize.png");
  }
  if (Click(screen->mFreeButton.Get(), "FREE DRAW on the prize screen")) {
    ++draws_;
    return true;
  }
  for (BINGO::MyPrizeItem* item : screen->PrizeItems())
    if (item->CanExchange() && Click(item->mExchangeButton.Get(), "EXCHANGE for " + item->Row().name)) {
      ++exchanges_;
      return true;
    }
  if (!bubbleThisVisit_) {
    bubbleThisVisit_ = true;
    for (const auto& bubble : screen->mBubbles)
      if (bubble && bubble->IsPresent() && Click(bubble->mButton.Get(), "a prize bubble")) {
        ++bubbles_;
        return true;
      }
  }
  if (drawsThisVisit_ < 2 && Click(screen->mDrawButton.Get(), "DRAW on the prize screen")) {
    ++drawsThisVisit_;
    ++draws_;
    return true;
  }
  if (!refreshedThisVisit_ && Pressable(screen->mRefreshButton.Get())) {
    refreshedThisVisit_ = true;
    if (Click(screen->mRefreshButton.Get(), "REFRESH on the prize screen")) return true;
  }
  if (!ruleRead_) {
    ruleRead_ = true;
    if (Click(screen->mInfoButton.Get(), "the rules on the prize screen")) return true;
  }
  Click(screen->mBackButton.Get(), "back on the prize screen");
  return true;
}

}  // namespace App
