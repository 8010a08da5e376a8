/*
 * Keeps one active and one persistent scene and swaps the active one by name. LoadScene only
 * records a request; ProcessPendingLoad carries it out, deleting the old roots, telling the
 * unloaded listeners, running the registered builder on a new scene and then telling the loaded
 * listeners. DontDestroyOnLoad moves an object's whole tree to the persistent scene, which a swap
 * leaves alone.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/DestroyQueue.h"
#include "platform/engine/Diagnostics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyVersion.h"

namespace Platform {

namespace {

struct SceneData {
  std::unique_ptr<Scene> active = std::make_unique<Scene>("Main");
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<SceneManager::Listener> loaded, unloaded;
  std::string pending;
  bool inFrame = false;
};

SceneData& Data() {
  static SceneData data;
  return data;
}

// Reads the count afresh each round, so roots that come or go during a deletion are still handled.
void DestroyRoots(Scene& scene) {
  while (scene.rootCount() > 0) DestroyQueue::DeleteNow(scene.GetRoot(scene.rootCount() - 1));
}

void Load(const std::string& name) {
  auto& d = Data();
  auto it = d.builders.find(name);
  if (it == d.builders.end()) return;
  Scene& old = *d.active;
  DestroyRoots(old);
  // Loops over a copy, since a listener that adds another could reallocate the original vector.
  // The old scene still exists here, without its roots.
  for (auto& l : std::vector(d.unloaded)) l(old);
  // Installed before the builder runs, so GetActiveScene() inside the builder returns the scene
  // being built.
  d.active = std::make_unique<Scene>(name);
  it->second(*d.active);
  for (auto& l : std::vector(d.loaded)) l(*d.active);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Data().builders[name] = std::move(builder); }

bool SceneManager::LoadScene(const std::string& name) {
  if (!Data().builders.count(name)) {
    Diagnostics::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  // A later request replaces one that is still waiting; only the last name is loaded.
  Data().pending = name;
  return true;
}

void SceneManager::ProcessPendingLoad() {
  auto& d = Data();
  if (d.pending.empty()) return;
  const std::string name = std::move(d.pending);
  // Cleared before Load, so a LoadScene call from a listener or builder survives for the next
  // ProcessPendingLoad.
  d.pending.clear();
  Load(name);
}

Scene& SceneManager::GetActiveScene() { return *Data().active; }
Scene& SceneManager::DontDestroyScene() { return *Data().persistent; }
void SceneManager::AddSceneLoaded(Listener l) { Data().loaded.push_back(std::move(l)); }
void SceneManager::AddSceneUnloaded(Listener l) { Data().unloaded.push_back(std::move(l)); }

void SceneManager::UnloadAll() {
  auto& d = Data();
  DestroyRoots(*d.active);
  DestroyRoots(*d.persistent);
  d.pending.clear();
}

// Drops the listeners but keeps the registered builders, so scenes can be loaded by name
// afterwards.
void SceneManager::ResetActiveScene(const std::string& name) {
  UnloadAll();
  auto& d = Data();
  d.active = std::make_unique<Scene>(name);
  d.loaded.clear();
  d.unloaded.clear();
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent()) object = object->parent();
  Scene& persistent = SceneManager::DontDestroyScene();
  if (object->scene() == &persistent) return;
  HierarchyVersion::Bump();
  // Holds ownership of the tree between leaving its old owner and joining the persistent roots.
  auto owned = object->DetachFromOwner();
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Each object stores its own scene pointer, so the walk must reach every descendant, not just
    // the root.
    o->scene_ = &persistent;
    for (int i = 0; i < o->childCount(); ++i) stack.push_back(o->GetChild(i));
  }
  persistent.roots_.push_back(std::move(owned));
}

}  // namespace Platform
