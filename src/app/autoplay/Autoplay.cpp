#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/guide/GuidePanel.h"
#include "bingo/guide/GuideStepLayout.h"
#include "core/save/SaveManager.h"
#include "delivery/LoadingFailure.h"
#include "platform/ads/AdVideoScreen.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/UIRenderer.h"
#include "screens/HomePanel.h"
#include "screens/LoadingPanel.h"
#include "screens/PanelManager.h"
#include "screens/PanelName.h"

namespace App {

using namespace Platform;
using BINGO::PanelManager;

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
  j["prizePieces"] = prizePieces;
  j["adsWatched"] = adsWatched;
  j["guideTaps"] = guideTaps;
  j["simulatedSeconds"] = static_cast<double>(static_cast<long long>(simulatedSeconds * 100)) / 100;
  return j.dump();
}

namespace {

constexpr int kFramesPerLook = 3;
constexpr double kPopupPause = 0.4;   // seconds after a pop-up click before the next one
constexpr double kStuckSeconds = 240;  // nothing to do for this long ends the run
constexpr double kFailureShowSeconds = 2;  // a loading failure must be on screen by then

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Which buttons a player presses on each pop-up, most wanted first: take what is offered,
// and leave the round by the replay panel's close so the next round starts from home.
std::vector<std::string> Wanted(const std::string& panel) {
  if (panel == "RePlayPanel") return {"close", "home", "back", "no"};
  if (panel == "StopGamePanel") return {"continue", "cancel", "no", "close"};
  if (panel == "PraisePanel") return {"star4"};  // five stars
  if (panel == "TermsOfUsePanel" || panel == "GameRulePanel" || panel == "SettingPanel") return {"close"};
  return {"claim", "collect", "accept", "spin", "open", "get", "ok", "continue", "next", "start", "play", "thanks",
          "no", "close", "skip"};
}

class Bot {
 public:
  Bot(const AutoplayOptions& o, std::ostream& out) : o_(o), out_(out) {}

  AutoplaySummary Run() {
    if (!o_.screenshotDir.empty()) {
      std::error_code ec;
      std::filesystem::create_directories(o_.screenshotDir, ec);
      if (!UIRenderer::hasTarget()) UIRenderer::CreateOffscreen(540, 960);
      UIRenderer::renderEveryFrame = false;  // a screenshot renders its own frame
    }
    lastProgress_ = Time::time;
    while (Time::time < o_.maxSimulatedSeconds && !done_) {
      Application::Step(kFramesPerLook);
      if (Application::quitRequested()) {
        s_.error = "the game quit";
        break;
      }
      if (LoadingFailed()) break;
      Look();
      if (!s_.error.empty()) break;
      if (Time::time - lastProgress_ > kStuckSeconds) {
        s_.error = "stuck for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s on: " + Showing();
        break;
      }
    }
    if (!done_ && s_.error.empty()) s_.error = "out of simulated time";
    s_.ok = done_ && s_.error.empty();
    Collect();
    Line(s_.ok ? "done" : "failed: " + s_.error);
    return s_;
  }

 private:
  void Line(const std::string& text) {
    char at[32];
    std::snprintf(at, sizeof at, "[%8.2fs] ", Time::time);
    out_ << "autoplay " << at << text << std::endl;
  }
  void Progress() { lastProgress_ = Time::time; }

  // A failed loading ends the run with the message the loading screen shows the player.
  bool LoadingFailed() {
    if (!BINGO::LoadingFailure::HasFailed()) return false;
    if (failedAt_ < 0) failedAt_ = Time::time;
    if (auto shown = BINGO::LoadingPanel::ShownFailureMessage()) s_.error = *shown;
    else if (Time::time - failedAt_ < kFailureShowSeconds) return false;
    else s_.error = "the loading failed and the loading screen shows no message";
    Line("loading failed: " + BINGO::LoadingFailure::Cause());
    return true;
  }

  static std::vector<std::string> PanelNames() {
    std::vector<std::string> names;
    for (auto n : BINGO::PanelName::GetPanelNames()) names.emplace_back(n);
    names.emplace_back("GoldWithDrawPanel");
    names.emplace_back("CashWithDraw");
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
    if (!SaveManager::Instance()) return;
    s_.tickets = SaveManager::GetItem<int>(RewardType::BingoCard);
    s_.gold = SaveManager::GetItem<int>(RewardType::Gold);
    s_.cash = SaveManager::GetItem<int>(RewardType::Cash);
    s_.scratchCards = SaveManager::GetItem<int>(RewardType::ScratchCard) / 100.0;
    double pieces = 0;
    for (int k = 20; k <= 32; ++k) pieces += SaveManager::GetItem<float>(static_cast<RewardType>(k));
    s_.prizePieces = static_cast<double>(static_cast<long long>(pieces * 10 + 0.5)) / 10;
    s_.simulatedSeconds = Time::time;
  }

  void Screenshot(const std::string& name) {
    if (o_.screenshotDir.empty()) return;
    const std::string path = (std::filesystem::path(o_.screenshotDir) / name).string();
    if (UIRenderer::SaveScreenshot(path)) Line("screenshot " + path);
  }

  void ReportScreens() {
    std::set<std::string> now;
    for (const auto& n : PanelNames())
      if (PanelManager::IsPanelShowing(n)) now.insert(n);
    for (const auto& n : now)
      if (!shown_.count(n)) Line("shows " + n);
    for (const auto& n : shown_)
      if (!now.count(n)) Line("hides " + n);
    if (now != shown_) Progress();
    shown_ = now;
  }

  BINGO::Panel* TopPopup() const {
    BINGO::Panel* found = nullptr;
    for (const auto& n : PanelNames()) {
      BINGO::Panel* p = PanelManager::GetPanel(n);
      if (p && p->IsPanelShowing() && p->GetPanelType() == BINGO::PanelType::PopPanel) found = p;
    }
    return found;
  }

  bool HandleAd() {
    if (!SimulatedAdNetwork::IsShowing()) return false;
    if (!SimulatedAdNetwork::CanCloseShowingAd()) return true;
    for (GameObject* root : SceneManager::DontDestroyScene().GetRootGameObjects()) {
      auto* screen = root->GetComponent<AdVideoScreen>();
      if (screen && screen->mCloseButton && Input::Click(screen->mCloseButton->gameObject())) {
        ++s_.adsWatched;
        Line(std::string("closes the ") + (screen->rewarded ? "rewarded video" : "interstitial") + " (ad " +
             std::to_string(s_.adsWatched) + ")");
        Progress();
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
    if (Time::time - lastPopupClick_ < kPopupPause) return true;
    const bool focus = BINGO::LayoutOf(BINGO::GuidePanel::guideStep()).UsesFocusButton();
    Button* button = focus ? guide->mFocusButton.Get() : guide->mClickButton.Get();
    if (button && Input::Click(button->gameObject())) {
      Line(std::string("taps the guide's ") + (focus ? "pointer" : "screen") + " (step " +
           std::to_string(static_cast<int>(BINGO::GuidePanel::guideStep())) + ")");
      ++s_.guideTaps;
      lastPopupClick_ = Time::time;
      Progress();
    }
    return true;
  }

  bool HandlePopup() {
    BINGO::Panel* popup = TopPopup();
    if (!popup) return false;
    if (Time::time - lastPopupClick_ < kPopupPause) return true;
    const std::string name = popup->GetPanelName();
    if (name == "DisclaimerPanel") s_.disclaimerShown = true;
    auto buttons = popup->gameObject()->GetComponentsInChildren<Button>();
    for (const std::string& want : Wanted(name)) {
      for (Button* b : buttons) {
        if (!b->gameObject()->activeInHierarchy() || !b->interactable) continue;
        if (Lower(b->gameObject()->name()).find(want) == std::string::npos) continue;
        if (Input::Click(b->gameObject())) {
          Line("clicks " + b->gameObject()->name() + " on " + name);
          lastPopupClick_ = Time::time;
          Progress();
          return true;
        }
      }
    }
    return true;  // a pop-up with nothing to press yet (a button that shows late)
  }

  void TrackRound() {
    const bool inGame = PanelManager::IsPanelShowing("GamePanel");
    const bool over = BINGO::GameHelper::IsGameOver();
    if (!inRound_ && inGame && !over) {
      inRound_ = true;
      tutorialRound_ = BINGO::GameHelper::IsGuideGame();
      if (!tutorialRound_) ++normalStarted_;  // by Play, or by the tutorial's pointer on it
      roundDaubs_ = 0;
      Line(std::string("round starts: ") + (tutorialRound_ ? "the tutorial" : "game " + std::to_string(s_.gamesPlayed + 1)) +
           " on " + std::to_string(BINGO::GameHelper::BingoBoardCount()) + " card(s)");
      Progress();
    }
    if (inRound_ && over) {
      int lines = 0;
      if (auto* hub = BINGO::GameHelper::Instance(); hub && hub->mBingoBoardsCtrl)
        for (int i = 1; i <= BINGO::GameHelper::BingoBoardCount(); ++i)
          if (auto* board = hub->mBingoBoardsCtrl->GetBoard(i)) lines += board->BingoCount();
      s_.lines += lines;
      if (tutorialRound_) s_.tutorialPlayed = true;
      else ++s_.gamesPlayed;
      inRound_ = false;
      Line("round ends: " + std::to_string(lines) + " line(s), " + std::to_string(roundDaubs_) + " daub(s)");
      Progress();
    }
  }

  void Daub() {
    auto* hub = BINGO::GameHelper::Instance();
    if (inRound_ && Time::time - lastStatus_ >= 30) {
      lastStatus_ = Time::time;
      Line("status: " + std::to_string(BINGO::GameHelper::shownNums().size()) + " number(s) called" +
           (BINGO::GameHelper::IsPause() ? ", paused" : "") + "; showing " + Showing());
    }
    if (!hub || !hub->mBingoBoardsCtrl || BINGO::GameHelper::IsPause() || BINGO::GameHelper::IsGameOver()) return;
    for (int i = 1; i <= BINGO::GameHelper::BingoBoardCount(); ++i) {  // cards count from 1
      BINGO::BingoBoard* board = hub->mBingoBoardsCtrl->GetBoard(i);
      if (!board) continue;
      for (int t = 0; t < 25; ++t) {
        BINGO::BingoTile* tile = board->GetTile(t);
        if (!tile || tile->IsChecked() || !BINGO::GameHelper::CheckShownNum(tile->mTileNum)) continue;
        GameObject* target = tile->mClickButton ? tile->mClickButton->gameObject() : tile->gameObject();
        if (Input::Click(target)) {
          ++s_.daubs;
          ++roundDaubs_;
          Line("daubs " + std::to_string(tile->mTileNum) + " on card " + std::to_string(i));
          Progress();
          if (!tutorialRound_ && !roundShot_ && roundDaubs_ >= 8) {
            roundShot_ = true;
            Screenshot("round.png");
          }
        } else if (!reportedBlock_) {
          reportedBlock_ = true;
          Graphic* hit = EventSystem::RaycastTop(Input::ScreenPointOf(target));
          Line("cannot daub " + std::to_string(tile->mTileNum) + ": the point is covered by " +
               (hit ? hit->gameObject()->name() + (hit->gameObject()->parent() ? " in " + hit->gameObject()->parent()->name() : "")
                   : "nothing"));
        }
      }
    }
  }

  void AtHome() {
    auto* home = BINGO::HomePanel::Instance();
    if (!home || !home->IsPanelShowing() || PanelManager::IsPanelShowing("GamePanel") || inRound_) return;
    if (!homeShot_) {
      homeShot_ = true;
      Screenshot("home.png");
    }
    if (normalStarted_ >= o_.games) {
      Line("home with " + std::to_string(BINGO::SaveManager::GetItem<int>(BINGO::RewardType::BingoCard)) + " tickets");
      done_ = true;
      return;
    }
    if (Time::time - lastPopupClick_ < kPopupPause) return;
    if (home->m_PlayButton && Input::Click(home->m_PlayButton->gameObject())) {
      Line("clicks Play with " + std::to_string(home->playCardCount) + " card(s)");
      lastPopupClick_ = Time::time;
      if (!PanelManager::IsPanelShowing("GamePanel") && ++failedPlays_ > 3)
        s_.error = "play does not start a round (not enough tickets?)";
      Progress();
    }
  }

  void Look() {
    ReportScreens();
    TrackRound();
    if (HandleAd()) return;
    if (HandleGuide()) return;
    if (HandlePopup()) return;
    Daub();
    AtHome();
  }

  const AutoplayOptions& o_;
  std::ostream& out_;
  AutoplaySummary s_;
  std::set<std::string> shown_;
  double lastProgress_ = 0;
  double lastPopupClick_ = -10;
  double lastStatus_ = 0;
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
};

}  // namespace

AutoplaySummary RunAutoplay(const AutoplayOptions& options, std::ostream& out) { return Bot(options, out).Run(); }

}  // namespace App
