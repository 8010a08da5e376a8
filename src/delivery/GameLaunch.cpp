/*
 * Builds the launch and start scenes and drives the step between them. The launch scene's Start
 * calls Launch, which hands the loaded module to ModuleHost; the module then asks for the start
 * scene, whose builder instantiates the template and spreads its children out as roots. Failures
 * in either half go to LoadingFailure with a retry closure: one for the launch runs Relaunch, one
 * for the scene loads the scene again.
 */
#include "delivery/GameLaunch.h"

#include "delivery/BundleResources.h"
#include "delivery/LoadingFailure.h"
#include "delivery/ModuleHost.h"
#include "launcher/Rez2LoadDll.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/system/Log.h"
#include "platform/templates/Instantiate.h"

namespace BINGO {

using Platform::Log;

void GameLaunch::RegisterScenes() {
  Platform::SceneManager::RegisterScene(LaunchScene, [](Platform::Scene&) {
    // The order of these two components matters: Start below counts on the loader having gone
    // first.
    auto* launcher = Platform::GameObject::Create("Launcher");
    launcher->AddComponent<Rez2::Rez2LoadDll>();
    launcher->AddComponent<GameLaunch>();
  });
  // The template's children become the scene's roots, so that a manager that survives scene
  // changes takes only itself along. They wake once they are in place.
  Platform::SceneManager::RegisterScene(StartScene, [](Platform::Scene&) {
    // Has to come before the first Instantiate below, and runs again each time the scene is built.
    BundleResources::RegisterTemplateInstantiator();
    auto* holder = Platform::Instantiate(StartSceneTemplate, Platform::GameObject::StagingArea());
    if (!holder) {
      // The retry loads the scene anew, which runs this whole builder again.
      LoadingFailure::Report(std::string("the start scene ") + StartSceneTemplate + " could not be built",
                             [] { Platform::SceneManager::LoadScene(StartScene); });
      if (!Platform::Instantiate(FailureScreenTemplate))
        Log::Error("the launch failure screen {} could not be built", FailureScreenTemplate);
      return;
    }
    // The children are collected before any is moved, because detaching shrinks the holder's list.
    // With children A, B and C, detaching A at index 0 would move B to index 0, and index 1 would
    // then give C, skipping B.
    std::vector<Platform::GameObject*> roots;
    for (int i = 0; i < holder->childCount(); ++i) roots.push_back(holder->GetChild(i));
    for (auto* root : roots) root->SetParent(nullptr);
    // Only after the children have left, or they would be destroyed along with it.
    Platform::Destroy(holder);
  });
}

// Rez2LoadDll stands before this component, so its Start has run (or failed) by now.
void GameLaunch::Start() { Launch(); }

void GameLaunch::Launch() {
  auto* loader = gameObject()->GetComponent<Rez2::Rez2LoadDll>();
  std::string cause;
  if (!loader || !loader->bootModule()) {
    // The loader's own error is preferred; the general text covers a missing loader or one that
    // left no error.
    cause = loader && !loader->error().empty() ? loader->error() : "the packaged code module is not loaded";
  } else {
    try {
      launched_ = ModuleHost::RunBootModule(loader->bootModule(), StartScene);
      if (!launched_) cause = std::string("the packaged code module did not open ") + StartScene;
    } catch (const std::exception& e) {
      cause = e.what();
    }
  }
  if (launched_) return;
  // The retry may be pressed long after this call, so it holds a checked pointer and does nothing
  // once the component is gone.
  Platform::Ptr<GameLaunch> self = this;
  LoadingFailure::Report("launch stopped: " + cause, [self] {
    if (self.IsAlive()) self->StartCoroutine(self->Relaunch());
  });
  // A screen still alive from an earlier failed attempt is kept, so repeated retries do not stack
  // canvases.
  if (!failureScreen_.IsAlive()) failureScreen_ = Platform::Instantiate(FailureScreenTemplate);
  if (!failureScreen_.IsAlive()) Log::Error("the launch failure screen {} could not be built", FailureScreenTemplate);
}

// Runs the loader's Start a second time, then Launch whatever came of it: Launch reads the module
// and error afresh and reports again if the load failed.
Platform::Routine GameLaunch::Relaunch() {
  co_await Platform::Wait::Seconds(RetryPauseSeconds);
  if (auto* loader = gameObject()->GetComponent<Rez2::Rez2LoadDll>()) loader->Start();
  Launch();
}

}  // namespace BINGO
