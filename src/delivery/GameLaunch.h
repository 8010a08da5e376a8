// The launch: the launch scene holds the component that loads the packaged module
// (Rez2LoadDll) and this one, which then calls the module's entry point; the module opens the
// game's start scene, which is built from its template.
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace BINGO {

class GameLaunch : public Platform::Behaviour {
 public:
  static constexpr const char* LaunchScene = "Launch";
  static constexpr const char* StartScene = "Game";
  // The template the start scene is built from.
  static constexpr const char* StartSceneTemplate = "GameScene";

  // Registers the launch scene and the start scene with the scene manager.
  static void RegisterScenes();

  // The packaged module was loaded and has opened the start scene.
  bool launched() const { return launched_; }

  std::string_view TypeName() const override { return "GameLaunch"; }
  void Start() override;

 private:
  bool launched_ = false;
};

}  // namespace BINGO
