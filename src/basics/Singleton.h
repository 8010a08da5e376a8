// Single instances of plain classes, made on the first read of Instance() and kept for the
// process. LockSingleton takes a lock for the creation and may use a non-public constructor
// (the derived class befriends LockSingleton<T>).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Module_Singleton {

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};

template <class T>
class LockSingleton {
 public:
  static T& Instance() {
    T* p = instance_.load(std::memory_order_acquire);
    if (!p) {
      std::lock_guard<std::mutex> lock(mutex_);
      p = instance_.load(std::memory_order_relaxed);
      if (!p) {
        p = new T();
        instance_.store(p, std::memory_order_release);
      }
    }
    return *p;
  }

 protected:
  LockSingleton() = default;

 private:
  static inline std::atomic<T*> instance_{nullptr};
  static inline std::mutex mutex_;
};

}  // namespace Module_Singleton
