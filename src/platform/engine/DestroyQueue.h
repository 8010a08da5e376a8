// Objects marked by Destroy(), deleted at the end of the frame.
#pragma once

#include <cstddef>

namespace Platform {

class Object;
class GameObject;

class DestroyQueue {
 public:
  static void Mark(Object* object);
  // Calls OnDisable/OnDestroy and deletes everything marked, including what those hooks mark.
  static void Flush();
  static size_t PendingCount();
  // Runs the hooks of a subtree and deletes it now.
  static void DeleteNow(GameObject* object);
  static void DeleteNow(Object* object);
};

}  // namespace Platform
