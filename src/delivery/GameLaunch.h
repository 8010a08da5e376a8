// The launch: the launch scene holds the component that loads the packaged module
// (Rez2LoadDll) and this one, which then calls the module's entry point; the module opens the
// game's start scene, which is built from its template. When the module cannot be loaded or
// run, or the start scene cannot be built, the launch reports the loading failure and shows
// the loading screen on its own canvas, whose retry loads the module (or the scene) again.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace BINGO {

class GameLaunch : public Platform::Behaviour {
 public:
  static constexpr const char* LaunchScene = "Launch";
  static constexpr const char* StartScene = "Game";
  // The template the start scene is built from.
  static constexpr const char* StartSceneTemplate = "GameScene";
  // The template shown when the launch fails: a canvas with the loading screen.
  static constexpr const char* FailureScreenTemplate = "LaunchFailureScreen";
  // How long the loading screen shows its bar before a retry loads the module again.
  static constexpr double RetryPauseSeconds = 0.5;

  // Registers the launch scene and the start scene with the scene manager.
  static void RegisterScenes();

  // The packaged module was loaded and has opened the start scene.
  bool launched() const { return launched_; }

  std::string_view TypeName() const override { return "GameLaunch"; }
  void Start() override;

 private:
  // Runs the loaded module; otherwise reports why and shows the failure screen.
  void Launch();
  Platform::Routine Relaunch();

  bool launched_ = false;
  Platform::Ptr<Platform::GameObject> failureScreen_;
};

}  // namespace BINGO
