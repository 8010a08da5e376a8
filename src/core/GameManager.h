// The first screen-facing object of the game scene: starts the game, shows tip messages,
// fits backgrounds to the screen, vibrates, and is the game's diagnostic channel.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basics/Diagnostics.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/ResetHooks.h"

namespace Platform {
class Canvas;
class LayoutTemplate;
class RectTransform;
}  // namespace Platform

namespace BINGO {

class GameTipItem;

class GameManager : public Platform::Behaviour {
 public:
  // Set in the scene.
  Platform::Ptr<Platform::Canvas> mUICanvas;
  std::shared_ptr<Platform::LayoutTemplate> mGameTipItemTemplate;
  Platform::Ptr<Platform::GameObject> mGameTipItemRoot;

  std::vector<Platform::Ptr<GameTipItem>> mGameTipItems;  // the tip pool; only grows
  bool isMode_A = false;

  static constexpr std::string_view kVideoNotReadyTip = "Short video not ready!";

  static GameManager* Instance() { return instance_.Get(); }

  void UpdateMode(bool a) { isMode_A = a; }
  // Shows "LoadingPanel".
  static void StartGame();
  // Scales a full-screen background by canvas height / 1920 on canvases taller than 1920.
  static void FitScreen(Platform::RectTransform& trans);
  // A floating tip; an idle tip that last showed the same text is reused.
  static void ShowGameTip(const std::string& content);
  // Vibrates once when the vibration setting ("isVibrationOn_A", default on) is on.
  static void PhoneVibrate();

  // The game's diagnostic channel: accepts any value and discards it.
  template <class T>
  static void Log(const T& value) { Diagnostics::Log(value); }
  template <class T>
  static void Warn(const T& value) { Diagnostics::Warn(value); }
  template <class T>
  static void Error(const T& value) { Diagnostics::Error(value); }

  // What quitting sends (the analytics close-game event); set by the analytics side.
  static void SetCloseGameSender(std::function<void()> sender);

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  std::string_view TypeName() const override { return "GameManager"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  static inline Platform::Ptr<GameManager> instance_;
  static inline std::function<void()> closeGameSender_;
  // Back to the first values on Application::Reset().
  static void ResetStatics() { closeGameSender_ = nullptr; }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&ResetStatics);
};

}  // namespace BINGO
