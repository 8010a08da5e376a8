#include "app/autoplay/FlowCheck.h"

#include <cctype>
#include <functional>
#include <utility>

#include "bingo/GameHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/system/Log.h"
#include "platform/ui/Button.h"
#include "screens/panels/PanelManager.h"

namespace App {

using BINGO::PanelManager;

namespace {

// A name stands in a log line as a word of its own ("name: ShopPanel", "\"ShopPanel\"").
bool MentionsWord(const std::string& text, const std::string& word) {
  const auto isNamePart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at == 0 || !isNamePart(text[at - 1]);
    const bool after = at + word.size() >= text.size() || !isNamePart(text[at + word.size()]);
    if (before && after) return true;
  }
  return false;
}

}  // namespace

// Reached from the log sink and the panel listener, which may outlive the check.
struct FlowCheck::Shared {
  bool active = true;
  std::vector<std::string> errors;  // unexpected error lines, oldest first
  std::set<std::string> notBuilt;   // screens asked for before they exist
  std::vector<std::string> shown;   // panels shown since the last look
  BINGO::PanelSystemEventHandler listener;
};

const std::set<std::string>& FlowCheck::NotBuiltYet() {
  // Each screen leaves this list when it is built.
  static const std::set<std::string> names{"LuckyRewardPanel"};
  return names;
}

namespace {

// A content source that fails or serves what does not check out: the launch keeps the cache
// and tells the player with its tip; that is the game working, not a fault of it.
bool IsContentSourceFault(const std::string& text) {
  for (const char* part : {"==> ", "manifest refused: ", "configuration refused: ", "does not match its manifest digest; not saved",
                           "bundles could not be fetched; their cached copies are used"})
    if (text.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

FlowCheck::FlowCheck() : shared_(std::make_shared<Shared>()) {
  std::weak_ptr<Shared> weak = shared_;
  Platform::Log::AddSink([weak](Platform::Log::Level level, const std::string& text) {
    auto s = weak.lock();
    if (!s || !s->active || level != Platform::Log::Level::Error || IsContentSourceFault(text)) return;
    for (const std::string& name : NotBuiltYet())
      if (MentionsWord(text, name)) {
        s->notBuilt.insert(name);
        return;
      }
    s->errors.push_back(text);
  });
  shared_->listener = BINGO::PanelSystemEventHandler([weak](BINGO::Panel*, const BINGO::PanelEventArgs& args) {
    if (auto s = weak.lock(); s && args.panelState == BINGO::PanelState::Show) s->shown.push_back(args.panelName);
  });
  PanelManager::SubscribePanelEvent(shared_->listener);
}

FlowCheck::~FlowCheck() {
  shared_->active = false;
  PanelManager::UnSubscribePanelEvent(shared_->listener);
}

const std::set<std::string>& FlowCheck::notBuiltAskedFor() const { return shared_->notBuilt; }

int FlowCheck::popupsRequested() const { return PanelManager::queueCounts().requested; }

int FlowCheck::popupsShown() const {
  const auto& c = PanelManager::queueCounts();
  return c.shownAtOnce + c.shownFromQueue;
}

void FlowCheck::Fail(std::string reason) {
  if (failure_.empty()) failure_ = std::move(reason);
}

void FlowCheck::RoundStarted(bool tutorial, int number, int cards, int adsSoFar) {
  if (awaitingReplay_) Fail("round " + std::to_string(rounds_.back().number) + " ended without its replay pop-up");
  inRound_ = true;
  awaitingReplay_ = false;
  RoundRecord r;
  r.number = tutorial ? 0 : number;
  r.cards = cards;
  rounds_.push_back(r);
  requestedAtStart_ = popupsRequested();
  shownAtStart_ = popupsShown();
  adsAtStart_ = adsSoFar;
}

void FlowCheck::RoundEnded(int lines, int balls, int daubs, int adsSoFar) {
  if (!inRound_) return;
  inRound_ = false;
  RoundRecord& r = rounds_.back();
  r.lines = lines;
  r.balls = balls;
  r.daubs = daubs;
  r.ads = adsSoFar - adsAtStart_;
  awaitingReplay_ = r.number != 0;  // the tutorial round has no settlement and no replay
  if (!awaitingReplay_) {
    r.popupsRequested = popupsRequested() - requestedAtStart_;
    r.popupsShown = popupsShown() - shownAtStart_;
  }
}

void FlowCheck::RoundLeft(int adsSoFar) {
  if (!inRound_) return;
  inRound_ = false;
  RoundRecord& r = rounds_.back();
  r.left = true;
  r.ads = adsSoFar - adsAtStart_;
  r.popupsRequested = popupsRequested() - requestedAtStart_;
  r.popupsShown = popupsShown() - shownAtStart_;
}

void FlowCheck::OnShown(const std::string& name) {
  if (!awaitingReplay_ || rounds_.empty()) return;
  RoundRecord& r = rounds_.back();
  if (name == "GameSettlementPanel") r.settlement = true;
  if (name != "RePlayPanel") return;
  awaitingReplay_ = false;
  r.popupsRequested = popupsRequested() - requestedAtStart_;
  r.popupsShown = popupsShown() - shownAtStart_;
  const std::string round = "round " + std::to_string(r.number);
  if (!r.settlement) Fail(round + " showed its replay pop-up without the settlement before it");
  if (const auto waiting = PanelManager::needShowPanels(); !waiting.empty()) {
    std::string names;
    for (const auto& n : waiting) names += (names.empty() ? "" : ", ") + n;
    Fail(round + ": queued pop-ups not shown by its replay pop-up: " + names);
  }
}

size_t FlowCheck::TapFingerprint() const {
  // A newly called number changes what can be daubed.
  size_t hash = BINGO::GameHelper::shownNums().size();
  for (Platform::Scene* scene : {&Platform::SceneManager::GetActiveScene(), &Platform::SceneManager::DontDestroyScene()})
    for (Platform::GameObject* root : scene->GetRootGameObjects())
      for (Platform::Button* b : root->GetComponentsInChildren<Platform::Button>())
        if (b->interactable && b->gameObject()->activeInHierarchy())
          hash = hash * 1000003u ^ std::hash<const void*>{}(b);
  return hash;
}

void FlowCheck::Look(double now, bool loading) {
  for (const std::string& name : std::exchange(shared_->shown, {})) OnShown(name);
  if (!loading && !shared_->errors.empty()) Fail("error logged: " + shared_->errors.front());
  if (now < nextFingerprintAt_) return;
  nextFingerprintAt_ = now + 1;
  const size_t fingerprint = TapFingerprint();
  if (fingerprint != lastFingerprint_ || lastChange_ == 0) {
    lastFingerprint_ = fingerprint;
    lastChange_ = now;
  } else if (const double limit = loading ? kLoadingStuckSeconds : kStuckSeconds; now - lastChange_ >= limit) {
    Fail("nothing to tap changed for " + std::to_string(static_cast<int>(limit)) + " s");
  }
}

}  // namespace App
