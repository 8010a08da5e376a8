// Base of everything that lives in a scene and can be destroyed: game objects and components.
#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

class Object;

// Shared by an object and every Ptr to it; cleared when the object is deleted.
struct ObjectLife {
  Object* object = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique and increasing in creation order; also the update order of behaviours.
  uint64_t GetInstanceID() const { return id_; }
  // True once Destroy() has been called on this object (or an ancestor); it goes at frame end.
  bool IsDestroyPending() const { return destroyPending_; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 protected:
  friend class DestroyQueue;
  bool destroyPending_ = false;

 private:
  uint64_t id_;
  std::shared_ptr<ObjectLife> life_;
};

// Marks an object (a GameObject with its subtree, or a single component) for deletion at the
// end of the frame. Destroying twice is harmless; a null object is ignored.
void Destroy(Object* object);
// Deletes at once. Only for tear-down code that runs outside the frame.
void DestroyImmediate(Object* object);

}  // namespace Platform
