/*
 * Fills process-wide registries that let the rest of the program find types and loaders by name,
 * and joins features through callbacks. RegisterComponents ties component names to C++ types,
 * RegisterLoaders gives the resource system a function per asset kind that turns bytes into an
 * object, and ConnectGame installs the hooks for the audio settings, the back key and the
 * close-game event. The hooks look at live state when they fire, not when they are connected.
 */
#include "app/Registration.h"

#include <span>

#include "app/demo/DemoScreen.h"
#include "ads_analytics/AdjustEventManager.h"
#include "ads_analytics/AdsAnalyticsRegistration.h"
#include "audio/AudioManager.h"
#include "bingo/RegisterBingoComponents.h"
#include "bingo/guide/RegisterGuideComponents.h"
#include "bingo/pickups/RegisterPickupComponents.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "delivery/Registration.h"
#include "minigames/FreeRewardPanel.h"
#include "minigames/MinigamesRegistration.h"
#include "rewards/RewardsRegistration.h"
#include "screens/GameScreens.h"
#include "screens/panels/PanelManager.h"
#include "tables/ConfigManager.h"
#include "audio/AudioRegistration.h"
#include "core/CoreRegistration.h"
#include "screens/panels/ScreensRegistration.h"
#include "widgets/WidgetsRegistration.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/resources/Resources.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/templates/LayoutTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScratchSurface.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace App {

using Platform::ComponentRegistry;

// The string is the key a template uses, and it is separate from the C++ type. Renaming a class
// leaves layouts working, while changing the string breaks each layout that names it.
void RegisterComponents() {
  ComponentRegistry::Register<Platform::Canvas>("Canvas");
  ComponentRegistry::Register<Platform::GraphicRaycaster>("GraphicRaycaster");
  ComponentRegistry::Register<Platform::CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<Platform::Image>("Image");
  ComponentRegistry::Register<Platform::Text>("Text");
  ComponentRegistry::Register<Platform::Button>("Button");
  ComponentRegistry::Register<Platform::Toggle>("Toggle");
  ComponentRegistry::Register<Platform::ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<Platform::Slider>("Slider");
  ComponentRegistry::Register<Platform::HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<Platform::VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<Platform::LayoutElement>("LayoutElement");
  ComponentRegistry::Register<Platform::ScrollRect>("ScrollRect");
  ComponentRegistry::Register<Platform::InputField>("InputField");
  ComponentRegistry::Register<Platform::RectMask2D>("RectMask2D");
  ComponentRegistry::Register<Platform::ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<Platform::ScratchSurface>("ScratchSurface");
  ComponentRegistry::Register<Platform::Animator>("Animator");
  ComponentRegistry::Register<DemoScreen>("DemoScreen");
  // From here on, whole modules register their own component types, so a new component of such a
  // module belongs in that module's function and not in this list.
  BINGO::RegisterCoreComponents();
  BINGO::RegisterScreenComponents();
  BINGO::RegisterAudioComponents();
  BINGO::RegisterAdsAnalyticsComponents();
  V_Module::RegisterWidgets();
  // The game: tables, save store, the round, rewards and mini-games, the loading sequence
  // and launch, the screens.
  ComponentRegistry::Register<BINGO::ConfigManager>("ConfigManager");
  ComponentRegistry::Register<BINGO::SaveManager>("SaveManager");
  BINGO::RegisterBingoComponents();
  BINGO::RegisterGuideComponents();
  BINGO::RegisterPickupComponents();
  BINGO::RegisterMinigamesComponents();
  ComponentRegistry::Register<BINGO::FreeRewardPanel>("FreeRewardPanel");
  BINGO::RegisterDelivery();
  BINGO::RegisterGameScreens();
}

// The handlers below differ in how they are stored: the first two are appended to lists, while the
// back-key hook is assigned and simply replaces the earlier one.
void ConnectGame() {
  // The sound and music settings mute or unmute the audio at once (once per process).
  static bool settingsConnected = false;
  // Without this guard a second call would append both handlers again, and each setting change
  // would run them twice.
  if (!settingsConnected) {
    settingsConnected = true;
    // The event says whether music is on and the audio call asks whether to mute, hence the
    // negation: on = true gives MuteMusic(false).
    BINGO::SaveManager::onMusicSettingChanged.push_back([](bool on) { BINGO::AudioManager::MuteMusic(!on); });
    BINGO::SaveManager::onSoundSettingChanged.push_back([](bool on) { BINGO::AudioManager::MuteSound(!on); });
  }
  BINGO::ConnectSaveLinks();
  BINGO::ConnectRoundLinks();
  BINGO::ConnectScreenLinks();
  // While an ad plays, the back key is the ad's.
  BINGO::PanelManager::backBlocked = [] { return Platform::SimulatedAdNetwork::IsShowing(); };
  // The manager is looked up when the event is sent, so it may be created after this call; with no
  // instance, nothing is sent.
  BINGO::GameManager::SetCloseGameSender([] {
    if (auto* analytics = BINGO::AdjustEventManager::Instance()) analytics->SendCloseGameEvent();
  });
}

// Loaders return shared_ptr<void>, so the type is erased here. Whoever asks for an asset by type
// name must cast it back to the type its loader made.
void RegisterLoaders() {
  using Platform::AssetBytes;
  // Sprite and Texture2D share these extensions, so a .png does not tell which object is wanted;
  // the type name given at registration does.
  const std::vector<std::string> images{".png", ".jpg", ".jpeg"};
  Platform::Resources::RegisterLoader(
      "Sprite",
      [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
        return Platform::Sprite::LoadBytes(std::span<const uint8_t>(bytes), name);
      },
      images);
  Platform::Resources::RegisterLoader(
      "Texture2D",
      [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
        return Platform::Texture2D::LoadBytes(std::span<const uint8_t>(bytes), name);
      },
      images);
  Platform::Resources::RegisterLoader(
      "Font",
      [](const AssetBytes& bytes, const std::string& name) -> std::shared_ptr<void> {
        return Platform::Font::LoadBytes(std::span<const uint8_t>(bytes), name);
      },
      {".ttf", ".otf"});
  // This function is passed without a lambda because it can already be called with the bytes and
  // the name.
  Platform::Resources::RegisterLoader("AnimatorController", Platform::LoadAnimatorController, {".json"});
  Platform::LayoutTemplate::RegisterLoader();
}

}  // namespace App
