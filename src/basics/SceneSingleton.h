// Single instances of scene components. Each derived Awake calls the base Awake first.
//   GenericSingleton:    the newest object becomes the instance; older ones stay.
//   PersistentSingleton: the first object wins and a later one is destroyed; both are marked
//                        to survive scene changes.
//   MonoSingleton:       the first active T in the loaded scenes becomes the instance; a later
//                        object is destroyed.
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Scene.h"

namespace Module_Singleton {

// The first active T in the active scene, then in the scene that survives loading.
template <class T>
T* FindFirstActive() {
  for (Platform::Scene* scene : {&Platform::SceneManager::GetActiveScene(), &Platform::SceneManager::DontDestroyScene()})
    for (Platform::GameObject* root : scene->GetRootGameObjects())
      if (T* t = root->GetComponentInChildren<T>()) return t;
  return nullptr;
}

template <class T>
class GenericSingleton : public Platform::Behaviour {
 public:
  static T* Instance() { return instance_.Get(); }
  void Awake() override { instance_ = static_cast<T*>(this); }

 private:
  static inline Platform::Ptr<T> instance_;
};

template <class T>
class PersistentSingleton : public Platform::Behaviour {
 public:
  static T* Instance() { return instance_.Get(); }
  // False for a duplicate that is being destroyed; derived Awakes stop there.
  bool IsInstance() const { return instance_.Get() == static_cast<const T*>(this); }

  void Awake() override {
    Platform::DontDestroyOnLoad(gameObject());
    if (!instance_.IsAlive()) instance_ = static_cast<T*>(this);
    else if (!IsInstance()) Platform::Destroy(gameObject());
  }

 private:
  static inline Platform::Ptr<T> instance_;
};

template <class T>
class MonoSingleton : public Platform::Behaviour {
 public:
  static T* Instance() { return instance_.Get(); }
  bool IsInstance() const { return instance_.Get() == static_cast<const T*>(this); }

  void Awake() override {
    if (!instance_.IsAlive()) instance_ = FindFirstActive<T>();
    else if (!IsInstance()) Platform::Destroy(gameObject());
  }

 private:
  static inline Platform::Ptr<T> instance_;
};

}  // namespace Module_Singleton
