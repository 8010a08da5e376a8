// A callback that can be compared, so that it can be removed from a listener list again.
// Copies of one Action are equal; a member function bound to an object equals every other
// binding of the same function to the same object; two lambdas are never equal.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace BINGO {

template <class... Args>
class Action {
 public:
  Action() = default;
  template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Action>)
  Action(F&& f) : fn_(std::make_shared<std::function<void(Args...)>>(std::forward<F>(f))) {
    if constexpr (std::is_pointer_v<std::decay_t<F>>) {
      const std::decay_t<F> pointer = f;
      StoreMethod(pointer);
    }
  }

  // Binds a member function to an object: Action<>::Bind(this, &Panel::OnShow).
  template <class T, class M>
  static Action Bind(T* object, M method) {
    Action a([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
    a.target_ = object;
    a.StoreMethod(method);
    return a;
  }

  explicit operator bool() const { return fn_ && *fn_; }
  void operator()(Args... args) const { (*fn_)(std::forward<Args>(args)...); }

  friend bool operator==(const Action& a, const Action& b) {
    if (a.methodSize_ != 0 || b.methodSize_ != 0)
      return a.target_ == b.target_ && a.methodSize_ == b.methodSize_ &&
             std::memcmp(a.method_, b.method_, a.methodSize_) == 0;
    return a.fn_ == b.fn_;
  }

 private:
  template <class M>
  void StoreMethod(const M& m) {
    static_assert(sizeof(M) <= sizeof(method_));
    std::memcpy(method_, &m, sizeof(M));
    methodSize_ = sizeof(M);
  }

  std::shared_ptr<std::function<void(Args...)>> fn_;
  const void* target_ = nullptr;
  alignas(std::max_align_t) unsigned char method_[16] = {};
  std::size_t methodSize_ = 0;
};

}  // namespace BINGO
