#include "delivery/GameLaunch.h"

#include "delivery/BundleResources.h"
#include "delivery/ModuleHost.h"
#include "launcher/Rez2LoadDll.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"

namespace BINGO {

using Platform::Log;

void GameLaunch::RegisterScenes() {
  Platform::SceneManager::RegisterScene(LaunchScene, [](Platform::Scene&) {
    auto* launcher = Platform::GameObject::Create("Launcher");
    launcher->AddComponent<Rez2::Rez2LoadDll>();
    launcher->AddComponent<GameLaunch>();
  });
  // The template's children become the scene's roots, so that a manager that survives scene
  // changes takes only itself along. They wake once they are in place.
  Platform::SceneManager::RegisterScene(StartScene, [](Platform::Scene&) {
    BundleResources::RegisterTemplateInstantiator();
    auto* holder = Platform::Instantiate(StartSceneTemplate, Platform::GameObject::StagingArea());
    if (!holder) {
      Log::Error("the start scene {} could not be built", StartSceneTemplate);
      return;
    }
    std::vector<Platform::GameObject*> roots;
    for (int i = 0; i < holder->childCount(); ++i) roots.push_back(holder->GetChild(i));
    for (auto* root : roots) root->SetParent(nullptr);
    Platform::Destroy(holder);
  });
}

void GameLaunch::Start() {
  // Rez2LoadDll stands before this component, so its Start has run (or failed) by now.
  auto* loader = gameObject()->GetComponent<Rez2::Rez2LoadDll>();
  if (!loader || !loader->bootModule()) {
    Log::Error("launch stopped: the packaged code module is not loaded");
    return;
  }
  try {
    launched_ = ModuleHost::RunBootModule(loader->bootModule(), StartScene);
    if (!launched_) Log::Error("launch stopped: the packaged code module did not open {}", StartScene);
  } catch (const std::exception& e) {
    Log::Error("launch stopped: {}", e.what());
  }
}

}  // namespace BINGO
