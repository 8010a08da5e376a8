// The lazily created single instance of a service class, made with its parameterless
// constructor (which may be private when the class befriends Rez2Singleton<T>).
#pragma once

namespace Rez2 {

template <class T>
class Rez2Singleton {
 public:
  // Thread-safe on first use; the instance lives until the process ends.
  static T& Instance() {
    static T* instance = new T();
    return *instance;
  }

 protected:
  Rez2Singleton() = default;
};

}  // namespace Rez2
