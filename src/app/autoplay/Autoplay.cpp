/*
 * Plays the game by itself in simulated time through clicks and drags, and sums the run up as
 * JSON. A loop steps a few frames, then takes one look at the screen, where the first handler that
 * claims the moment ends the look: ad, guide, feature visits, pop-ups, and finally the cards or
 * the home screen. Panel and save events feed the same bot state between looks. Any text in the
 * summary's error stops the loop, except while the save store's own message is awaited.
 */
#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

#include "app/autoplay/FeatureVisits.h"
#include "app/autoplay/CashOutSteps.h"
#include "app/autoplay/DailyStripStep.h"
#include "app/autoplay/PrizeSteps.h"
#include "app/autoplay/RoundCheckStep.h"
#include "app/autoplay/RoundLedger.h"
#include "app/autoplay/AccessibilityVisit.h"
#include "app/autoplay/SaveLines.h"
#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoTile.h"
#include "bingo/GamePanel.h"
#include "bingo/GameHelper.h"
#include "bingo/guide/GuidePanel.h"
#include "bingo/guide/GuideStepLayout.h"
#include "core/GameManager.h"
#include "core/GameTipItem.h"
#include "core/save/SaveManager.h"
#include "delivery/LoadingFailure.h"
#include "minigames/ScratchPanel.h"
#include "platform/ads/AdVideoScreen.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScratchSurface.h"
#include "platform/ui/UIRenderer.h"
#include "rewards/RewardItemPanel.h"
#include "screens/HomePanel.h"
#include "screens/LoadingPanel.h"
#include "screens/SettingPanel.h"
#include "screens/panels/PanelManager.h"
#include "screens/panels/PanelName.h"

namespace App {

using namespace Platform;
using BINGO::PanelManager;

// The ordered JSON type keeps the keys in the order they are added here. The error key appears
// only when there is an error.
std::string AutoplaySummary::ToJson() const {
  nlohmann::ordered_json j;
  j["ok"] = ok;
  if (!error.empty()) j["error"] = error;
  j["disclaimerShown"] = disclaimerShown;
  j["tutorialPlayed"] = tutorialPlayed;
  j["gamesPlayed"] = gamesPlayed;
  j["lines"] = lines;
  j["daubs"] = daubs;
  j["tickets"] = tickets;
  j["gold"] = gold;
  j["cash"] = cash;
  j["scratchCards"] = scratchCards;
  j["scratchCardsPlayed"] = scratchCardsPlayed;
  j["prizePieces"] = prizePieces;
  j["adsWatched"] = adsWatched;
  j["guideTaps"] = guideTaps;
  j["popupsRequested"] = popupsRequested;
  j["popupsShown"] = popupsShown;
  j["notBuilt"] = notBuilt;
  // This reference points into storage that can move when another key is added to j, so the list
  // must be filled before roundsChecked is set.
  auto& list = j["rounds"] = nlohmann::ordered_json::array();
  for (const RoundRecord& r : rounds) {
    nlohmann::ordered_json round;
    round["round"] = r.number;
    round["cards"] = r.cards;
    round["balls"] = r.balls;
    round["lines"] = r.lines;
    round["daubs"] = r.daubs;
    round["popupsRequested"] = r.popupsRequested;
    round["popupsShown"] = r.popupsShown;
    round["ads"] = r.ads;
    // A round numbered 0 or one that was left gets no settlement entry.
    if (r.number != 0 && !r.left) round["settlement"] = r.settlement;
    if (r.left) round["left"] = true;
    list.push_back(std::move(round));
  }
  j["roundsChecked"] = roundsChecked;
  j["ledger"] = ledger;
  j["roundHistory"] = roundHistory;
  // Cuts to two decimals without rounding: 12.349 becomes 1234 and then 12.34.
  j["simulatedSeconds"] = static_cast<double>(static_cast<long long>(simulatedSeconds * 100)) / 100;
  return j.dump();
}

namespace {

// Frames run between two looks; clicks made in one look take effect over these frames.
constexpr int kFramesPerLook = 3;
constexpr double kPopupPause = 0.4;   // seconds after a pop-up click before the next one
constexpr double kPageSwitchPause = 0.5;  // the pages slide for 0.2 s
// After this many clicks on one button with no panel shown in between, ClickWanted passes it over.
constexpr int kClicksWithoutChange = 6;
constexpr double kFailureShowSeconds = 2;  // a loading failure must be on screen by then
constexpr double kStrokePause = 0.15;      // between two strokes over a scratch card
constexpr int kStrokeRows = 10;            // strokes from the top of the card to the bottom
constexpr int kCardsPerVisit = 2;          // scratch cards played each time the panel opens

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Which buttons a player presses on each pop-up, most wanted first: take what is offered,
// and leave the round by the replay panel's close so the next round starts from home.
std::vector<std::string> Wanted(const std::string& panel) {
  // The words are searched for inside lower-cased button names, so they must be lower case
  // themselves, and their order is their priority.
  if (panel == "RePlayPanel") return {"close", "home", "back", "no"};
  if (panel == "StopGamePanel") return {"continue", "cancel", "no", "close"};
  if (panel == "PraisePanel") return {"star4"};  // five stars
  if (panel == "TermsOfUsePanel" || panel == "GameRulePanel" || panel == "SettingPanel") return {"close"};
  return {"claim", "collect", "accept", "spin", "open", "get", "ok", "continue", "next", "start", "play", "thanks",
          "no", "close", "skip"};
}

// Holds the whole state of one run. The panel and save handlers capture this, so the object must
// stay in place while they are registered.
class Bot {
 public:
  Bot(const AutoplayOptions& o, std::ostream& out) : o_(o), out_(out) {
    features_.SetBuys(o.spends);
    cashOut_.SetSubmits(o.spends);
    PanelManager::SubscribePanelEvent(onPanel_);
    BINGO::SaveManager::onSave.push_back(onSave_);
  }
  ~Bot() {
    // Both handlers must go before the object does, or a later panel or save event would call into
    // a dead bot.
    PanelManager::UnSubscribePanelEvent(onPanel_);
    std::erase(BINGO::SaveManager::onSave, onSave_);
  }

  AutoplaySummary Run() {
    if (!o_.screenshotDir.empty()) {
      std::error_code ec;
      // The error code overload keeps a failed creation from throwing; the run goes on in that
      // case.
      std::filesystem::create_directories(o_.screenshotDir, ec);
      if (!UIRenderer::hasTarget()) UIRenderer::CreateOffscreen(o_.screenshotWidth, o_.screenshotHeight);
      UIRenderer::renderEveryFrame = false;  // a screenshot renders its own frame
    }
    // Ends on the time limit, on done_ or on a break for an error. The step comes first, so each
    // look sees the result of the previous look's clicks.
    while (Time::time < o_.maxSimulatedSeconds && !done_) {
      Application::Step(kFramesPerLook);
      if (Application::quitRequested()) {
        s_.error = "the game quit";
        break;
      }
      if (LoadingFailed()) break;
      Look();
      flow_.Look(Time::time, PanelManager::IsPanelShowing("LoadingPanel"));
      // The flow check writes its failure only when no other error is set, so an earlier cause is
      // kept.
      if (!flow_.failure().empty() && s_.error.empty()) s_.error = flow_.failure() + " (showing " + Showing() + ")";
      if (!s_.error.empty() && !AwaitingSaveStore()) break;
      PeriodicScreenshot();
    }
    if (!done_ && s_.error.empty()) s_.error = "out of simulated time";
    // The player leaves: the game saves on quit, and the bot sees that save too.
    Application::NotifyQuit();
    // Worked out after the quit, because the save made on quitting can still fail and set the
    // error, which turns a finished run into a failed one.
    s_.ok = done_ && s_.error.empty();
    Collect();
    Line(s_.ok ? "done" : "failed: " + s_.error);
    return s_;
  }

 private:
  // Names the picture after the time and the screen. At 12.5 s with two panels showing, "A, B"
  // gives "t00012.5-A+B.png"; the padding makes the files sort by time.
  void PeriodicScreenshot() {
    if (o_.screenshotDir.empty() || o_.screenshotEvery <= 0 || Time::time < nextShotAt_) return;
    // Counted from now and not from the planned time, so a late shot does not cause a burst of
    // others.
    nextShotAt_ = Time::time + o_.screenshotEvery;
    BINGO::Panel* top = TopPopup();
    std::string screen = SimulatedAdNetwork::IsShowing() ? "Ad" : top ? top->GetPanelName() : inRound_ ? "GamePanel" : Showing();
    std::replace(screen.begin(), screen.end(), ',', '+');
    screen.erase(std::remove(screen.begin(), screen.end(), ' '), screen.end());
    char name[64];
    std::snprintf(name, sizeof name, "t%07.1f-", Time::time);
    Screenshot(name + screen + ".png");
  }

  void Line(const std::string& text) {
    char at[32];
    std::snprintf(at, sizeof at, "[%8.2fs] ", Time::time);
    out_ << "autoplay " << at << text << std::endl;
  }

  // A failed loading ends the run with the message the loading screen shows the player.
  bool LoadingFailed() {
    if (!BINGO::LoadingFailure::HasFailed()) return false;
    // Remembers the first look that saw the failure, so the loading screen gets its two seconds to
    // show a message before its absence becomes the error.
    if (failedAt_ < 0) failedAt_ = Time::time;
    if (auto shown = BINGO::LoadingPanel::ShownFailureMessage()) s_.error = *shown;
    else if (Time::time - failedAt_ < kFailureShowSeconds) return false;
    else s_.error = "the loading failed and the loading screen shows no message";
    Line("loading failed: " + BINGO::LoadingFailure::Cause());
    return true;
  }

  static std::vector<std::string> PanelNames() {
    // The cash-out screen keeps its bundle template's name; first, so that the pop-ups it
    // opens count as above it.
    std::vector<std::string> names{"CashWithDraw"};
    for (auto n : BINGO::PanelName::GetPanelNames()) names.emplace_back(n);
    return names;
  }
  std::string Showing() const {
    std::string list;
    for (const auto& n : PanelNames())
      if (PanelManager::IsPanelShowing(n)) list += (list.empty() ? "" : ", ") + n;
    return list.empty() ? "nothing" : list;
  }

  void Collect() {
    using BINGO::RewardType;
    using BINGO::SaveManager;
    // With no save manager there are no holdings to read, and the fields filled below keep their
    // defaults.
    if (!SaveManager::Instance()) return;
    s_.tickets = SaveManager::GetItem<int>(RewardType::BingoCard);
    s_.gold = SaveManager::GetItem<int>(RewardType::Gold);
    s_.cash = SaveManager::GetItem<int>(RewardType::Cash);
    // Cards are held in hundredths: 250 is reported as 2.5.
    s_.scratchCards = SaveManager::GetItem<int>(RewardType::ScratchCard) / 100.0;
    double pieces = 0;
    for (int k = 20; k <= 32; ++k) pieces += SaveManager::GetItem<float>(static_cast<RewardType>(k));
    // Rounds to one decimal, which hides float noise from the sum: 1.26 becomes 13.1, is cut to 13
    // and is reported as 1.3.
    s_.prizePieces = static_cast<double>(static_cast<long long>(pieces * 10 + 0.5)) / 10;
    s_.simulatedSeconds = Time::time;
    s_.popupsRequested = flow_.popupsRequested();
    s_.popupsShown = flow_.popupsShown();
    s_.notBuilt.assign(flow_.notBuiltAskedFor().begin(), flow_.notBuiltAskedFor().end());
    s_.rounds = flow_.rounds();
    // The ledger is closed before it is written out, so its last round is included with the final
    // ad count.
    ledger_.Close(s_.adsWatched, Time::time);
    s_.ledger = ledger_.ToJson();
    s_.roundsChecked = check_.checked();
    s_.roundHistory = SavedRoundHistory();
  }

  void Screenshot(const std::string& name) {
    if (o_.screenshotDir.empty()) return;
    const std::string path = (std::filesystem::path(o_.screenshotDir) / name).string();
    if (UIRenderer::SaveScreenshot(path)) Line("screenshot " + path);
  }

  // Compares the panels showing now with those of the last look. A panel that opens and closes
  // between two looks is not reported.
  void ReportScreens() {
    std::set<std::string> now;
    for (const auto& n : PanelNames())
      if (PanelManager::IsPanelShowing(n)) now.insert(n);
    for (const auto& n : now)
      if (!shown_.count(n)) Line("shows " + n);
    for (const auto& n : shown_)
      if (!now.count(n)) Line("hides " + n);
    shown_ = now;
  }

  // Returns the last showing pop-up in the order of PanelNames, not in drawing order, so that list
  // decides which of several pop-ups counts as on top.
  BINGO::Panel* TopPopup() const {
    BINGO::Panel* found = nullptr;
    for (const auto& n : PanelNames()) {
      BINGO::Panel* p = PanelManager::GetPanel(n);
      if (p && p->IsPanelShowing() && p->GetPanelType() == BINGO::PanelType::PopPanel) found = p;
    }
    return found;
  }

  // True means an ad has the screen and the look must end there, even when the ad cannot be closed
  // yet or the click failed.
  bool HandleAd() {
    if (!SimulatedAdNetwork::IsShowing()) return false;
    if (!SimulatedAdNetwork::CanCloseShowingAd()) return true;
    // The ad screen is looked for among the roots of the scene that survives scene changes.
    for (GameObject* root : SceneManager::DontDestroyScene().GetRootGameObjects()) {
      auto* screen = root->GetComponent<AdVideoScreen>();
      if (screen && screen->mCloseButton && Input::Click(screen->mCloseButton->gameObject())) {
        ++s_.adsWatched;
        Line(std::string("closes the ") + (screen->rewarded ? "rewarded video" : "interstitial") + " (ad " +
             std::to_string(s_.adsWatched) + ")");
          return true;
      }
    }
    return true;
  }

  // The tutorial's pointer: tap where it points (its focus button), or the screen when the
  // step only explains.
  bool HandleGuide() {
    auto* guide = dynamic_cast<BINGO::GuidePanel*>(PanelManager::GetPanel("GuidePanel"));
    if (!guide || !guide->IsPanelShowing()) return false;
    // Still returns true during the pause, so that nothing beneath the guide is clicked meanwhile.
    if (Time::time - lastPopupClick_ < kPopupPause) return true;
    const bool focus = BINGO::LayoutOf(BINGO::GuidePanel::guideStep()).UsesFocusButton();
    Button* button = focus ? guide->mFocusButton.Get() : guide->mClickButton.Get();
    if (button && Input::Click(button->gameObject())) {
      Line(std::string("taps the guide's ") + (focus ? "pointer" : "screen") + " (step " +
           std::to_string(static_cast<int>(BINGO::GuidePanel::guideStep())) + ")");
      ++s_.guideTaps;
      lastPopupClick_ = Time::time;
    }
    return true;
  }

  // Special handlers come before the general button search. Each one that acts restarts the pause,
  // and with a pop-up showing the result is always true, so the screens behind it stay untouched.
  bool HandlePopup() {
    BINGO::Panel* popup = TopPopup();
    if (!popup) return false;
    if (Time::time - lastPopupClick_ < kPopupPause) return true;
    const std::string name = popup->GetPanelName();
    if (name == "DisclaimerPanel") s_.disclaimerShown = true;
    // Flip returns false once its switches are dealt with; the panel then reaches ClickWanted,
    // whose word for it is "close".
    if (auto* settings = dynamic_cast<BINGO::SettingPanel*>(popup);
        settings && o_.accessibility && accessibility_.Flip(*settings)) {
      lastPopupClick_ = Time::time;
      return true;
    }
    if (name == "GameSettlementPanel" && check_.Handle(*popup, [this](const std::string& l) { Line(l); }, s_.error)) {
      lastPopupClick_ = Time::time;
      return true;
    }
    if (cashOut_.OnPopup(*popup)) {
      lastPopupClick_ = Time::time;
      return true;
    }
    if (auto* scratch = dynamic_cast<BINGO::ScratchPanel*>(popup); scratch && Scratch(*scratch)) return true;
    // The count went up when the card was completed, so after the first card it is 1 and the prize
    // is claimed, and after the second it is 2 and the prize is declined.
    if (name == "RewardItemPanel" && BINGO::RewardItemPanel::ad == BINGO::ScratchPanel::kClaimAd &&
        s_.scratchCardsPlayed % 2 == 0) {
      ClickWanted(*popup, {"thanks"});  // every other scratch prize is declined, once it can be
      return true;
    }
    ClickWanted(*popup, Wanted(name));
    return true;  // clicked, or a pop-up with nothing to press yet (a button that shows late)
  }

  bool ClickWanted(BINGO::Panel& popup, const std::vector<std::string>& wanted) {
    auto buttons = popup.gameObject()->GetComponentsInChildren<Button>();
    // The wanted words form the outer loop, so priority beats the order of the buttons: with
    // CloseButton before ClaimButton in the hierarchy, "claim" is still pressed first.
    for (const std::string& want : wanted) {
      for (Button* b : buttons) {
        if (!b->gameObject()->activeInHierarchy() || !b->interactable) continue;
        if (Lower(b->gameObject()->name()).find(want) == std::string::npos) continue;
        // A button pressed again and again without anything new showing does nothing now (a
        // stopped wheel whose ad was not ready): a player tries the next one.
        if (clicks_[b] >= kClicksWithoutChange) continue;
        if (Input::Click(b->gameObject())) {
          // Counted per button; the panel handler clears the counts whenever a panel shows.
          ++clicks_[b];
          Line("clicks " + b->gameObject()->name() + " on " + popup.GetPanelName());
          lastPopupClick_ = Time::time;
          return true;
        }
      }
    }
    return false;
  }

  // Scratches a playable card row by row with finger strokes; true while that goes on. A
  // locked card, or enough cards played this visit, leaves the close button to the caller.
  bool Scratch(BINGO::ScratchPanel& panel) {
    ScratchSurface* cover = panel.mScratchSurface.Get();
    const bool playable = cover && cover->gameObject()->activeInHierarchy() && panel.HasCard();
    if (!playable) return false;
    // Claims the look without a stroke while the finished card pays out, since the next card is
    // not ready to be scratched.
    if (panel.IsEndScratch() || panel.FlyingCopies() > 0) return true;  // the prize, then the next card
    if (cardsThisVisit_ >= kCardsPerVisit) return false;
    if (Time::time - lastStroke_ < kStrokePause) return true;
    lastStroke_ = Time::time;
    const auto corners = cover->transform().GetWorldCorners();
    // Corners 0 and 2 are used as the opposite lower and upper corners of the card.
    const Vector2 lo = corners[0], hi = corners[2];
    // Each stroke runs through the middle of its row: row 0 lies 5% below the top and row 9 lies
    // 95% below it. The modulo starts a second pass at the top after ten strokes.
    const float y = hi.y - (hi.y - lo.y) * (static_cast<float>(strokeRow_ % kStrokeRows) + 0.5f) / kStrokeRows;
    const Vector2 from{lo.x + (hi.x - lo.x) * 0.04f, y}, to{lo.x + (hi.x - lo.x) * 0.96f, y};
    // Tests the start of the stroke first, so a cover lying over the card is named as the cause
    // instead of the card seeming never to finish.
    if (EventSystem::RaycastTop(from) != cover) {
      s_.error = "the scratch card cannot be touched: the point is covered";
      return true;
    }
    Input::Drag(from, to, 12);
    // Ten rows scratched twice are 20 strokes; the 21st raises the error and bounds the loop for a
    // card that never completes.
    if (++strokeRow_ > 2 * kStrokeRows) {
      s_.error = "a scratch card scratched all over twice did not complete";
      return true;
    }
    if (panel.IsEndScratch()) {
      ++s_.scratchCardsPlayed;
      ++cardsThisVisit_;
      Line("scratches a card to the end in " + std::to_string(strokeRow_) + " stroke(s): " +
           std::string(BINGO::RewardTypeName(panel.curRewardTuple().first)) + " " +
           std::to_string(panel.curRewardTuple().second));
      strokeRow_ = 0;
    }
    return true;
  }

  // Finds the start and end of a round by comparing the game's state with inRound_, so each change
  // is handled once. It must run before the handlers in Look, which rely on inRound_ and
  // tutorialRound_.
  void TrackRound() {
    const bool inGame = PanelManager::IsPanelShowing("GamePanel");
    const bool over = BINGO::GameHelper::IsGameOver();
    // The panel showing is not enough: a finished round can still have it on screen, and without
    // the test for the end it would start again here.
    if (!inRound_ && inGame && !over) {
      inRound_ = true;
      tutorialRound_ = BINGO::GameHelper::IsGuideGame();
      if (!tutorialRound_) ++normalStarted_;  // by Play, or by the tutorial's pointer on it
      roundDaubs_ = 0;
      scratchOpenedAtHome_ = false;
      scratchOpenedInRound_ = false;
      flow_.RoundStarted(tutorialRound_, s_.gamesPlayed + 1, BINGO::GameHelper::BingoBoardCount(), s_.adsWatched);
      // A normal round is opened with the holdings from the last look before it, which still
      // include the price of playing. The tutorial uses the holdings of this moment and the number
      // 0.
      ledger_.Begin(tutorialRound_ ? 0 : s_.gamesPlayed + 1, BINGO::GameHelper::BingoBoardCount(),
                    tutorialRound_ ? LedgerHoldings::Now() : beforePlay_, s_.adsWatched, Time::time);
      check_.RoundStarted();
      Line(std::string("round starts: ") + (tutorialRound_ ? "the tutorial" : "game " + std::to_string(s_.gamesPlayed + 1)) +
           " on " + std::to_string(BINGO::GameHelper::BingoBoardCount()) + " card(s)");
    }
    if (inRound_ && over) {
      int lines = 0;
      if (auto* hub = BINGO::GameHelper::Instance(); hub && hub->mBingoBoardsCtrl)
        for (int i = 1; i <= BINGO::GameHelper::BingoBoardCount(); ++i)
          if (auto* board = hub->mBingoBoardsCtrl->GetBoard(i)) lines += board->BingoCount();
      s_.lines += lines;
      // The tutorial does not raise gamesPlayed, so the first normal round is game 1 either way.
      if (tutorialRound_) s_.tutorialPlayed = true;
      else ++s_.gamesPlayed;
      inRound_ = false;
      const int balls = static_cast<int>(BINGO::GameHelper::shownNums().size());
      flow_.RoundEnded(lines, balls, roundDaubs_, s_.adsWatched);
      cashOut_.RoundEnded();
      ledger_.Ended(lines, balls);
      Line("round ends: " + std::to_string(lines) + " line(s), " + std::to_string(roundDaubs_) + " daub(s), " +
           std::to_string(balls) + " ball(s) called");
    }
  }

  // A tile a player would daub now: its number was called and it is still open.
  static bool Daubable(BINGO::BingoTile* tile) {
    return tile && !tile->IsChecked() && BINGO::GameHelper::CheckShownNum(tile->mTileNum);
  }
  static bool HasDaubable(BINGO::BingoBoard* board) {
    // A locked or hidden card never counts, so it cannot cause a page turn.
    if (!board || board->IsBoardLocked() || !board->gameObject()->activeInHierarchy()) return false;
    for (int t = 0; t < 25; ++t)
      if (Daubable(board->GetTile(t))) return true;
    return false;
  }

  // The cards a player sees: all of them, or the pair in view of a 4-card round.
  std::vector<int> CardsInView(const BINGO::BingoBoardsCtrl& boards) const {
    const int count = BINGO::GameHelper::BingoBoardCount();
    if (count != 4) {
      std::vector<int> all;
      for (int i = 1; i <= count; ++i) all.push_back(i);  // cards count from 1
      return all;
    }
    // An empty list also stops SwitchPageIfNeeded, so nothing is clicked at positions that are
    // still moving.
    if (Time::time - lastPageSwitch_ < kPageSwitchPause) return {};  // still sliding
    return boards.IsFirstPairInView() ? std::vector<int>{1, 2} : std::vector<int>{3, 4};
  }

  // On 4 cards, turns the page when only the hidden pair has numbers to daub.
  void SwitchPageIfNeeded(BINGO::BingoBoardsCtrl& boards, const std::vector<int>& inView) {
    // Returns as soon as a card in view has work, so the page turns only when it is finished for
    // now.
    if (BINGO::GameHelper::BingoBoardCount() != 4 || inView.empty() || !boards.mSwitchButton) return;
    for (int i : inView)
      if (HasDaubable(boards.GetBoard(i))) return;
    // The list holds 1 and 2, or 3 and 4, so its first entry tells which pair is hidden.
    const int hidden = inView.front() == 1 ? 3 : 1;
    if (!HasDaubable(boards.GetBoard(hidden)) && !HasDaubable(boards.GetBoard(hidden + 1))) return;
    if (Input::Click(boards.mSwitchButton->gameObject())) {
      lastPageSwitch_ = Time::time;
      ++pageSwitches_;
      Line("turns to cards " + std::to_string(hidden) + " and " + std::to_string(hidden + 1));
    }
  }

  void Daub() {
    auto* hub = BINGO::GameHelper::Instance();
    // Reported before the early returns below, so that a round stuck in a pause still leaves a
    // trace every 30 simulated seconds.
    if (inRound_ && Time::time - lastStatus_ >= 30) {
      lastStatus_ = Time::time;
      Line("status: " + std::to_string(BINGO::GameHelper::shownNums().size()) + " number(s) called" +
           (BINGO::GameHelper::IsPause() ? ", paused" : "") + "; showing " + Showing());
    }
    // Taps are ignored while the round is paused or a bonus item flies.
    if (!hub || !hub->mBingoBoardsCtrl || BINGO::GameHelper::IsPause() || BINGO::GameHelper::IsGameOver() ||
        BINGO::GameHelper::HasRewardFlying())
      return;
    // A click here opens a panel over the cards, so daubing has to wait for a later look.
    if (OpenScratchFromGame(*hub)) return;
    BINGO::BingoBoardsCtrl& boards = *hub->mBingoBoardsCtrl;
    const std::vector<int> inView = CardsInView(boards);
    for (int i : inView) {
      BINGO::BingoBoard* board = boards.GetBoard(i);
      if (!board) continue;
      for (int t = 0; t < 25; ++t) {
        BINGO::BingoTile* tile = board->GetTile(t);
        if (!Daubable(tile)) continue;
        GameObject* target = tile->mClickButton ? tile->mClickButton->gameObject() : tile->gameObject();
        // The click counts as a daub only if the tile is checked afterwards; a click that lands
        // but changes nothing is not counted.
        if (Input::Click(target) && tile->IsChecked()) {
          ++s_.daubs;
          ++roundDaubs_;
          Line("daubs " + std::to_string(tile->mTileNum) + " on card " + std::to_string(i));
          // One picture in the whole run, taken in a normal round once eight daubs make the cards
          // worth seeing.
          if (!tutorialRound_ && !roundShot_ && roundDaubs_ >= 8) {
            roundShot_ = true;
            Screenshot("round.png");
          }
        } else if (!reportedBlock_) {
          // Only the first blocked tile of the run is explained, or the same message would repeat
          // at each look.
          reportedBlock_ = true;
          // Asks what lies on top at the target's point, so the line can name the covering object
          // and its parent.
          Graphic* hit = EventSystem::RaycastTop(Input::ScreenPointOf(target));
          Line("cannot daub " + std::to_string(tile->mTileNum) + ": the point is covered by " +
               (hit ? hit->gameObject()->name() + (hit->gameObject()->parent() ? " in " + hit->gameObject()->parent()->name() : "")
                   : "nothing"));
        }
      }
    }
    SwitchPageIfNeeded(boards, inView);
  }

  static bool HasWholeScratchCard() {
    return BINGO::SaveManager::GetItem<int>(BINGO::RewardType::ScratchCard) >= BINGO::ScratchPanel::kOneCard;
  }

  // Once a round, with a whole card: the game screen's scratch-card button (the round pauses
  // and goes on when the panel closes). The tutorial's pointer opens it the first time.
  bool OpenScratchFromGame(BINGO::GameHelper& hub) {
    // Until the guide step has been shown, the button is left to the tutorial's pointer.
    if (scratchOpenedInRound_ || !HasWholeScratchCard() || tutorialRound_ ||
        !BINGO::SaveManager::IsGuideShown(BINGO::GuideStep::Step_ShowGameScratchGuide))
      return false;
    auto* game = hub.mGamePanel.Get();
    Button* button = game ? game->mScratchCardButton.Get() : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy()) return false;
    // Set before the click, so a click that fails is not tried again in this round.
    scratchOpenedInRound_ = true;
    if (!Input::Click(button->gameObject())) return false;
    Line("clicks the scratch-card button in the round");
    lastPopupClick_ = Time::time;
    return true;
  }

  // Takes at most one action a look, in a fixed order: feature visits, the end of the run,
  // accessibility, cash-out, prizes, scratch cards, the number of cards, and Play last.
  void AtHome() {
    auto* home = BINGO::HomePanel::Instance();
    if (!home || !home->IsPanelShowing() || PanelManager::IsPanelShowing("GamePanel") || inRound_) return;
    if (!homeShot_) {
      homeShot_ = true;
      Screenshot("home.png");
    }
    // Gets the rounds played with the tutorial included, unlike gamesPlayed alone.
    if (features_.AtHome(*home, s_.gamesPlayed + (s_.tutorialPlayed ? 1 : 0), Time::time)) return;
    // Started rounds are counted, and a round still running returned above, so each counted round
    // is over. Being tested after the feature visits, the end waits until they let go of the
    // screen.
    if (normalStarted_ >= o_.games) {
      Line("home with " + std::to_string(BINGO::SaveManager::GetItem<int>(BINGO::RewardType::BingoCard)) + " tickets");
      done_ = true;
      return;
    }
    if (Time::time - lastPopupClick_ < kPopupPause) return;
    if (o_.accessibility && !accessibility_.done() && accessibility_.OpenFromHome()) {
      lastPopupClick_ = Time::time;
      return;
    }
    if (cashOut_.AtHome()) {
      lastPopupClick_ = Time::time;
      return;
    }
    if (prize_.AtHome()) return;
    if (!scratchOpenedAtHome_ && HasWholeScratchCard() && home->m_ScratchButton) {
      // Reset when the next round starts, so the panel is opened at home once between rounds.
      scratchOpenedAtHome_ = true;
      lastPopupClick_ = Time::time;
      if (Input::Click(home->m_ScratchButton->gameObject())) Line("clicks SCRATCH at home");
      return;
    }
    // A setting of 0 keeps whatever number of cards the home screen has selected.
    if (o_.cards != 0 && home->playCardCount != o_.cards) {
      Button* choice = o_.cards == 1 ? home->m_1CardButton.Get() : o_.cards == 2 ? home->m_2CardButton.Get()
                                                                                : home->m_4CardButton.Get();
      lastPopupClick_ = Time::time;
      if (choice && Input::Click(choice->gameObject())) Line("chooses " + std::to_string(o_.cards) + " card(s)");
      else if (++failedChoices_ > 3) s_.error = "the " + std::to_string(o_.cards) + "-card button cannot be pressed";
      return;
    }
    if (home->m_PlayButton && Input::Click(home->m_PlayButton->gameObject())) {
      Line("clicks Play with " + std::to_string(home->playCardCount) + " card(s)");
      lastPopupClick_ = Time::time;
      // Success shows as the game panel being up right after the click. The count is never reset,
      // so the fourth failure in the whole run ends it.
      if (!PanelManager::IsPanelShowing("GamePanel") && ++failedPlays_ > 3)
        s_.error = "play does not start a round (not enough tickets?)";
    }
  }

  // Preferences opened for reading only make every write fail, and the first failures come
  // from elsewhere; the save store's message says why, so the run goes on until it is given.
  bool AwaitingSaveStore() const {
    // Holds off the end of the run only until a save problem is recorded or the time limit passes,
    // so it cannot wait forever.
    return PlayerPrefs::IsReadOnly() && saveProblem_.empty() && Time::time < FlowCheck::kStuckSeconds;
  }

  // Every tip the player is shown, once each time it shows.
  void ReportTips() {
    auto* game = BINGO::GameManager::Instance();
    if (!game) return;
    std::set<const BINGO::GameTipItem*> now;
    for (const auto& item : game->mGameTipItems) {
      // An item may have been destroyed while its handle is still in the list, so the handle is
      // tested before it is used.
      if (!item.IsAlive() || !item->gameObject()->activeInHierarchy()) continue;
      now.insert(item.Get());
      if (!tipsShowing_.count(item.Get())) Line("shows the tip \"" + item->Content() + "\"");
    }
    // The stored pointers serve only as identities for the next look and are never followed. A tip
    // that hides drops out, so it is reported again when it returns.
    tipsShowing_ = std::move(now);
  }

  // Reporting and round tracking run at every look; after them, the first handler that returns
  // true ends it. The order follows what covers what: an ad lies over the guide, and both must be
  // dealt with before pop-ups or the cards.
  void Look() {
    ReportScreens();
    ReportTips();
    TrackRound();
    if (!inRound_) beforePlay_ = LedgerHoldings::Now();  // a round's cost is what Play takes
    if (inRound_ && BINGO::GameHelper::shownNums().empty()) check_.BeforeFirstBall();
    if (HandleAd()) return;
    if (HandleGuide()) return;
    if (features_.OnScreen(Time::time)) return;
    if (prize_.OnScreen()) return;
    if (daily_.Handle(Time::time, [this](const std::string& l) { Line(l); },
                      [this](const std::string& name) { Screenshot(name); }, s_.error))
      return;
    if (HandlePopup()) return;
    // Both run when nothing covers the screen; each tests for itself whether a round or the home
    // screen is there.
    Daub();
    AtHome();
  }

  // Kept as a reference, so the caller's options must outlive the bot.
  const AutoplayOptions& o_;
  std::ostream& out_;
  AutoplaySummary s_;
  std::set<std::string> shown_;
  FlowCheck flow_;
  FeatureVisits features_{[this](const std::string& text) { Line(text); },
                          [this](const std::string& name) { Screenshot(name); }};
  CashOutSteps cashOut_{[this](const std::string& text) { Line(text); }};
  // The prize steps share lastPopupClick_ through these callbacks, so their clicks and the bot's
  // own keep the same pause.
  PrizeSteps prize_{{[this](const std::string& text) { Line(text); }, [this](const std::string& name) { Screenshot(name); },
                     [this] { return Time::time - lastPopupClick_ < kPopupPause; },
                     [this] { lastPopupClick_ = Time::time; }, [] { return Time::time; }}};
  RoundLedger ledger_;
  RoundCheckStep check_;
  DailyStripStep daily_;
  LedgerHoldings beforePlay_;
  std::map<const Button*, int> clicks_;  // since the last pop-up showed
  AccessibilityVisit accessibility_{[this](const std::string& line) { Line(line); }};
  BINGO::PanelSystemEventHandler onPanel_{[this](BINGO::Panel*, const BINGO::PanelEventArgs& args) {
    if (args.panelState != BINGO::PanelState::Show) return;
    // Something new is on screen, so buttons that had seemed dead deserve another try.
    clicks_.clear();
    cashOut_.Shown(args.panelName);
    // Each opening of the scratch panel is a new visit with its own card limit, and it starts
    // again at the top row.
    if (args.panelName == "ScratchPanel") cardsThisVisit_ = strokeRow_ = 0;
  }};
  // A save that fails ends the run, with what the player was told as the reason: it explains
  // whatever else failed to be written.
  BINGO::Action<const BINGO::SaveManager::SaveEvent&> onSave_{[this](const BINGO::SaveManager::SaveEvent& event) {
    Line(SaveLine(event));
    // Later failures are only logged; the first one stays as the reason.
    if (event.phase != BINGO::SaveManager::SaveEvent::Phase::Failed || !saveProblem_.empty()) return;
    saveProblem_ = event.problem;
    s_.error = event.problem;
  }};
  std::string saveProblem_;
  std::set<const BINGO::GameTipItem*> tipsShowing_;
  double nextShotAt_ = 0;
  double lastPageSwitch_ = -10;
  int pageSwitches_ = 0;
  int failedChoices_ = 0;
  // Starts well before time 0, so the first click does not have to wait out the pause.
  double lastPopupClick_ = -10;
  double lastStatus_ = 0;
  // Negative means that no loading failure has been seen yet.
  double failedAt_ = -1;
  bool done_ = false;
  bool inRound_ = false;
  bool tutorialRound_ = false;
  bool homeShot_ = false;
  bool roundShot_ = false;
  bool reportedBlock_ = false;
  int roundDaubs_ = 0;
  int normalStarted_ = 0;
  int failedPlays_ = 0;
  int cardsThisVisit_ = 0;
  int strokeRow_ = 0;
  double lastStroke_ = -10;
  bool scratchOpenedAtHome_ = false;   // since the last round
  bool scratchOpenedInRound_ = false;  // this round
};

}  // namespace

// The temporary bot lives until the result is returned and then removes its handlers, so one run
// leaves none behind for the next.
AutoplaySummary RunAutoplay(const AutoplayOptions& options, std::ostream& out) { return Bot(options, out).Run(); }

}  // namespace App
