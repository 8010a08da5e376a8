/*
 * Brings up the game scene and offers static helpers that work through one shared instance. Awake
 * publishes that instance and registers the tip listener, and Start then opens the first panel.
 * FitScreen and ShowGameTip reach the canvas, tip template and tip root through the instance, so
 * before Awake, or with those references unset, they return without effect on the screen.
 */
#include "core/GameManager.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameTipItem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/templates/Instantiate.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/Canvas.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

void GameManager::Fields(Platform::FieldVisitor& v) {
  v.Field("mUICanvas", mUICanvas);
  v.Field("mGameTipItemTemplate", mGameTipItemTemplate);
  v.Field("mGameTipItemRoot", mGameTipItemRoot);
}

void GameManager::SetCloseGameSender(std::function<void()> sender) { closeGameSender_ = std::move(sender); }

void GameManager::Awake() {
  instance_ = this;
  // The audio manager keeps itself alive across scenes; a second one removes itself.
  if (!AudioManager::Instance()) Platform::Instantiate("AudioManager");
  // ShowGameTip takes a std::string, and a string_view does not convert to one implicitly, so the
  // text is built here on each event.
  EventManager::AddEventListener("ShowGameTip", EventManager::Action0([] { ShowGameTip(std::string(kVideoNotReadyTip)); }), *this);
  Platform::Application::targetFrameRate = 120;
}

void GameManager::Start() { StartGame(); }

void GameManager::OnApplicationQuit() {
  // Calling an empty std::function throws, so quitting with no sender set has to skip the call.
  if (closeGameSender_) closeGameSender_();
}

void GameManager::StartGame() { PanelManager::ShowPanel("LoadingPanel"); }

void GameManager::FitScreen(Platform::RectTransform& trans) {
  GameManager* gm = instance_.Get();
  if (!gm || !gm->mUICanvas.IsAlive()) return;
  const float h = gm->mUICanvas->transform().rect().height;
  // A canvas 2400 high gives 2400 / 1920 = 1.25; one 1600 high keeps 1, so a background is never
  // shrunk.
  const float s = h >= 1920.f ? h / 1920.f : 1.f;
  trans.localScale = {s, s};
}

void GameManager::ShowGameTip(const std::string& content) {
  GameManager* gm = instance_.Get();
  if (!gm || !gm->mGameTipItemTemplate || !gm->mGameTipItemRoot.IsAlive()) {
    Platform::Log::Warn("GameManager: no tip template or root in the scene; tip not shown: " + content);
    return;
  }
  GameTipItem* item = nullptr;
  for (auto& p : gm->mGameTipItems) {
    // A tip still on screen is not taken even when its text matches, so two quick calls with one
    // text show two tips. Entries whose object was destroyed stay in the pool and are skipped by
    // IsAlive.
    if (p.IsAlive() && !p->gameObject()->activeSelf() && p->Content() == content) {
      item = p.Get();
      break;
    }
  }
  if (!item) {
    Platform::GameObject* made = Platform::Instantiate(*gm->mGameTipItemTemplate, gm->mGameTipItemRoot.Get());
    if (!made) return;  // Instantiate has said why
    item = made->GetComponent<GameTipItem>();
    if (!item) {
      Platform::Log::Error("GameManager: the tip template has no GameTipItem");
      Platform::Destroy(made);
      return;
    }
    gm->mGameTipItems.emplace_back(item);
    // A new tip shows its text from its first frame.
    made->SetActive(false);
  }
  // The item is inactive on both paths, so the activation inside Show is a real change and
  // OnEnable starts the animation from the beginning.
  item->Show(content);
}

void GameManager::PhoneVibrate() {
  // The IsOpen test comes first so that the setting is not read from closed preferences; vibration
  // then counts as on. A stored value other than 1 turns it off.
  const bool on = !Platform::PlayerPrefs::IsOpen() || Platform::PlayerPrefs::GetInt("isVibrationOn_A", 1) == 1;
  if (on) Platform::AppInfo::Vibrate();
}

}  // namespace BINGO
