/*
 * Fills the component registry for the engine, the demo screen and the game's libraries, and ties
 * those libraries together through listeners and function slots. The registering functions only
 * delegate, so a new component belongs in its own library's function. The wiring can run again
 * within one process: setting listeners are looked up before they are added, and the slots
 * assigned here simply take the new function in place of the old one.
 */
#include "app/AppRegistration.h"

#include <algorithm>
#include <vector>

#include "ads_analytics/AdjustEventManager.h"
#include "ads_analytics/AdsAnalyticsRegistration.h"
#include "app/demo/DemoScreen.h"
#include "audio/AudioManager.h"
#include "audio/AudioRegistration.h"
#include "bingo/BingoRegistration.h"
#include "cashout/CashoutRegistration.h"
#include "core/CoreRegistration.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveRegistration.h"
#include "core/time/TimeRegistration.h"
#include "delivery/ABTools.h"
#include "delivery/DeliveryRegistration.h"
#include "delivery/DownloadPartials.h"
#include "minigames/MinigamesRegistration.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/registration/EngineRegistration.h"
#include "platform/templates/ComponentRegistry.h"
#include "prizes/PrizeLinks.h"
#include "prizes/PrizesRegistration.h"
#include "rewards/RewardsRegistration.h"
#include "screens/ScreensRegistration.h"
#include "screens/panels/PanelManager.h"
#include "screens/panels/PanelsRegistration.h"
#include "shop/ShopRegistration.h"
#include "tables/TablesRegistration.h"
#include "tasks/TasksRegistration.h"
#include "widgets/WidgetsRegistration.h"

namespace App {

namespace {

// The sound and music settings mute or unmute the audio at once. Plain functions, so that
// connecting again finds them in the list.
void MusicSettingChanged(bool on) { BINGO::AudioManager::MuteMusic(!on); }
// The setting says "on" while the audio call takes "mute", hence the negation: on = true gives
// MuteSound(false).
void SoundSettingChanged(bool on) { BINGO::AudioManager::MuteSound(!on); }

// Relies on two Actions made from the same plain function comparing equal. A second ConnectGame()
// therefore leaves one entry; a bare push_back would run the listener twice for each change.
void AddOnce(std::vector<BINGO::Action<bool>>& listeners, void (*listener)(bool)) {
  const BINGO::Action<bool> action(listener);
  if (std::find(listeners.begin(), listeners.end(), action) == listeners.end()) listeners.push_back(action);
}

}  // namespace

void RegisterAppComponents() {
  Platform::RegisterEngineComponents();
  Platform::ComponentRegistry::Register<DemoScreen>();
  BINGO::RegisterPanelsComponents();
  BINGO::RegisterTablesComponents();
  BINGO::RegisterAudioComponents();
  BINGO::RegisterCoreComponents();
  BINGO::RegisterSaveComponents();
  BINGO::RegisterTimeComponents();
  V_Module::RegisterWidgetsComponents();
  BINGO::RegisterAdsAnalyticsComponents();
  BINGO::RegisterRewardsComponents();
  BINGO::RegisterBingoComponents();
  BINGO::RegisterMinigamesComponents();
  BINGO::RegisterTasksComponents();
  BINGO::RegisterShopComponents();
  BINGO::RegisterCashoutComponents();
  BINGO::RegisterPrizesComponents();
  BINGO::RegisterDeliveryComponents();
  BINGO::RegisterScreensComponents();
}

void RegisterAppLoaders() { Platform::RegisterEngineLoaders(); }

void ConnectGame() {
  AddOnce(BINGO::SaveManager::onMusicSettingChanged, &MusicSettingChanged);
  AddOnce(BINGO::SaveManager::onSoundSettingChanged, &SoundSettingChanged);
  BINGO::ConnectRewardsLinks();
  BINGO::ConnectMinigamesLinks();
  BINGO::ConnectScreensLinks();
  BINGO::DownloadPartial_Cash::ConnectCashPanels();
  BINGO::PrizeLinks::ShowBundlePanel = [](const std::string& name, const std::string& bundle) {
    return BINGO::ABTools::ShowPanle(name, bundle);
  };
  // While an ad plays, the back key is the ad's.
  BINGO::PanelManager::backBlocked = [] { return Platform::SimulatedAdNetwork::IsShowing(); };
  // The instance is looked up when the sender runs, not when it is set, so the manager may be
  // created later or be gone by then. Without one no event is sent.
  BINGO::GameManager::SetCloseGameSender([] {
    if (auto* analytics = BINGO::AdjustEventManager::Instance()) analytics->SendCloseGameEvent();
  });
}

}  // namespace App
