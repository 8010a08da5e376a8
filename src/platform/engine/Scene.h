// Scenes: named lists of root objects. One scene is active; a second, "DontDestroyOnLoad",
// keeps the roots that survive loading another scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;
void DontDestroyOnLoad(GameObject* object);

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& name() const { return name_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  GameObject* GetRoot(int index) const { return roots_[index].get(); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class SceneManager;
  friend void DontDestroyOnLoad(GameObject* object);
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  using Listener = std::function<void(Scene&)>;

  // A scene is made by its builder, which creates its root objects.
  static void RegisterScene(const std::string& name, Builder builder);
  // Unloads the active scene and builds the named one; inside a frame this happens when the
  // frame ends. An unknown name is reported and changes nothing.
  static bool LoadScene(const std::string& name);
  static Scene& GetActiveScene();
  static Scene& DontDestroyScene();
  static void AddSceneLoaded(Listener l);
  static void AddSceneUnloaded(Listener l);

  // Frame loop and engine tear-down.
  static void ProcessPendingLoad();
  static void UnloadAll();
  static void ResetActiveScene(const std::string& name = "Main");
};

// Moves a root object (or the root of this object) into the scene that survives loading.
void DontDestroyOnLoad(GameObject* object);

}  // namespace Platform
