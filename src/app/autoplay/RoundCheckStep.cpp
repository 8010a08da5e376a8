#include "app/autoplay/RoundCheckStep.h"

#include "bingo/RoundCheckText.h"
#include "bingo/RoundCheckView.h"
#include "bingo/RoundFingerprintLabel.h"
#include "bingo/RoundRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "screens/panels/Panel.h"
#include "screens/panels/PanelManager.h"

namespace App {

void RoundCheckStep::RoundStarted() {
  done_ = false;
  labelSeen_.clear();
}

void RoundCheckStep::BeforeFirstBall() {
  BINGO::Panel* game = BINGO::PanelManager::GetPanel("GamePanel");
  auto* label = game ? game->gameObject()->GetComponentInChildren<BINGO::RoundFingerprintLabel>() : nullptr;
  if (label && label->mText) labelSeen_ = label->mText->text;
}

bool RoundCheckStep::Handle(BINGO::Panel& settlement, const Say& say, std::string& error) {
  if (done_) return false;
  auto* view = settlement.gameObject()->GetComponentInChildren<BINGO::RoundCheckView>(true);
  if (!view || !view->mOpenButton || !view->mBackButton) {
    error = "the settlement has no \"Check this round\"";
    return true;
  }
  if (!view->IsOpen()) {
    if (!Platform::Input::Click(view->mOpenButton->gameObject())) error = "\"Check this round\" cannot be pressed";
    else say("clicks Check this round on GameSettlementPanel");
    return true;
  }
  const BINGO::RoundSeed& seed = BINGO::RoundRandom::Current();
  const std::string details = view->mDetails ? view->mDetails->text : "";
  const std::string fingerprint = seed.Fingerprint();
  const bool showsSeed = details.find(seed.SeedHex().substr(0, 32)) != std::string::npos &&
                         details.find(seed.SeedHex().substr(32)) != std::string::npos;
  const bool showsFingerprint = details.find(fingerprint.substr(0, 32)) != std::string::npos;
  if (!showsSeed || !showsFingerprint) error = "the round's check does not show its seed and fingerprint";
  else if (labelSeen_ != BINGO::RoundCheckText::Label(seed))
    error = "the game screen showed \"" + labelSeen_ + "\" before the first ball, not the round's fingerprint";
  if (!error.empty()) return true;
  say("checks round " + std::to_string(seed.round) + ": fingerprint " + seed.ShortFingerprint());
  Platform::Input::Click(view->mBackButton->gameObject());
  done_ = true;
  ++checked_;
  return true;
}

}  // namespace App
