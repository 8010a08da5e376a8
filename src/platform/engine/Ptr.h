// A checked handle to a scene object: reads as null once the object has been deleted.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace Platform {

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(T* object) : life_(object ? static_cast<const Object*>(object)->Life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ptr(const Ptr<U>& other) : Ptr(other.Get()) {}

  T* Get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ptr used after its object was destroyed");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True while the object exists and Destroy() has not been called on it.
  bool IsAlive() const {
    T* p = Get();
    return p && !static_cast<const Object*>(p)->IsDestroyPending();
  }
  void Reset() { life_.reset(); }

  friend bool operator==(const Ptr& a, const Ptr& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ptr& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ptr& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace Platform
