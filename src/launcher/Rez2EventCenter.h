// The launcher's typed publish/subscribe center: each event name is bound to one callback
// signature, fixed by its first listener; misuse raises Rez2EventError with a Chinese text.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "launcher/Rez2Error.h"
#include "platform/engine/ResetHooks.h"

namespace Rez2 {

class Rez2EventError : public Rez2Error {
 public:
  using Rez2Error::Rez2Error;
};

// A listener. Copies compare equal; two wrappers of the same free function compare equal.
template <class... Args>
class Rez2EventCallBack {
 public:
  // A default-made wrapper holds no function and must not be called; it only compares equal to
  // another empty one.
  Rez2EventCallBack() = default;
  // The function's address is the identity, so a fresh wrapper of the same function can remove an
  // earlier registration.
  Rez2EventCallBack(void (*f)(Args...))
      : fn_(std::make_shared<std::function<void(Args...)>>(f)), id_(reinterpret_cast<const void*>(f)) {}
  // The constraint sends whatever converts to the plain function pointer, such as a matching
  // captureless lambda, to the constructor above. Other callables are identified by their own heap
  // copy: wrapping the same object twice gives unequal wrappers, so keep the wrapper, or a copy of
  // it, to remove the listener later.
  template <class F, class = std::enable_if_t<!std::is_convertible_v<F, void (*)(Args...)> &&
                                              std::is_invocable_v<F&, Args...>>>
  Rez2EventCallBack(F f) : fn_(std::make_shared<std::function<void(Args...)>>(std::move(f))), id_(fn_.get()) {}

  void operator()(Args... args) const { (*fn_)(args...); }
  bool operator==(const Rez2EventCallBack& o) const { return id_ == o.id_; }

 private:
  std::shared_ptr<std::function<void(Args...)>> fn_;
  const void* id_ = nullptr;
};

namespace detail {

template <class T>
std::string ArgName() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::string>) return "string";
  else if constexpr (std::is_same_v<U, float>) return "float";
  else if constexpr (std::is_same_v<U, double>) return "double";
  else if constexpr (std::is_same_v<U, int>) return "int";
  else if constexpr (std::is_same_v<U, bool>) return "bool";
  else {
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence the copy into a string before free. On
    // failure the pointer is null, the raw type name is used and free does nothing.
    char* name = abi::__cxa_demangle(typeid(U).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(U).name();
    std::free(name);
    return out;
  }
}

// Spells a signature for error texts: string and float arguments give "Rez2EventCallBack<string,
// float>", and no arguments give the bare name without brackets.
template <class... Args>
std::string CallBackName() {
  std::string out = "Rez2EventCallBack";
  if constexpr (sizeof...(Args) > 0) {
    std::vector<std::string> names{ArgName<Args>()...};
    out += "<";
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    out += ">";
  }
  return out;
}

// Text literals broadcast as strings.
template <class T>
struct Norm {
  using type = std::remove_cvref_t<T>;
};
// A literal passed to BroadCast is deduced as const char*. Without this mapping the lookup would
// want a chain of const char* and reject listeners that take std::string.
template <class T>
  requires std::is_convertible_v<T, const char*>
struct Norm<T> {
  using type = std::string;
};

// Lets one map own chains of different signatures: the virtual functions make the dynamic_cast
// checks possible, and the virtual destructor lets the map delete a chain through this base.
struct ChainBase {
  virtual ~ChainBase() = default;
  virtual bool Empty() const = 0;
  virtual std::string TypeName() const = 0;
};

template <class... Args>
struct Chain : ChainBase {
  std::vector<Rez2EventCallBack<Args...>> listeners;
  bool Empty() const override { return listeners.empty(); }
  std::string TypeName() const override { return CallBackName<Args...>(); }
};

std::string Format(std::string text, const std::vector<std::string>& args);

}  // namespace detail

// Signatures match by exact type. BroadCast strips references and const from its argument types
// before the lookup, so listeners have to be declared with plain value types: one taking const
// std::string& forms another chain type, and a broadcast of a string to it throws. There is no
// locking around the shared table.
class Rez2EventCenter {
 public:
  template <class... Args>
  static void AddListen(const std::string& eventType, Rez2EventCallBack<Args...> callBack) {
    // Has to run first, because it creates the chain that ChainOf expects to find. Adding the same
    // callback twice is allowed and makes it run twice per broadcast.
    AddingListen(eventType, callBack);
    ChainOf<Args...>(eventType)->listeners.push_back(std::move(callBack));
  }

  template <class... Args>
  static void RemoveListen(const std::string& eventType, Rez2EventCallBack<Args...> callBack) {
    RemovingListen(eventType, callBack);
    auto& list = ChainOf<Args...>(eventType)->listeners;
    // Walks from the end so that the newest of several equal registrations goes: removing A from
    // [A, B, A] leaves [A, B]. A callback that isn't in the list is ignored without an error.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (*it == callBack) {
        // A reverse iterator's base() points one element past the one it refers to, so stepping
        // once more before taking base() yields the matched element.
        list.erase(std::next(it).base());
        break;
      }
    }
    // Drops the entry once its last listener is gone, which frees the name for another signature.
    OnListenRemove(eventType);
  }

  template <class... Args>
  static void BroadCast(const std::string& eventType, Args... args) {
    auto it = Table().find(eventType);
    // Broadcasting to nobody is normal and does nothing, whereas removing from an unknown name
    // throws.
    if (it == Table().end()) return;
    auto* chain = dynamic_cast<detail::Chain<typename detail::Norm<Args>::type...>*>(it->second.get());
    if (!chain) throw Rez2EventError(detail::Format("广播事件错误：事件{0}对应委托具有不同的类型", {eventType}));
    // Listeners may add or remove listeners while they run, which could reallocate or destroy the
    // chain's list. With the copy, one removed midway still gets this broadcast and one added
    // midway waits for the next.
    const auto snapshot = chain->listeners;
    for (const auto& listener : snapshot) listener(args...);
  }

  // The checks behind AddListen and RemoveListen, and the clean-up after a removal.
  template <class... Args>
  static void AddingListen(const std::string& eventType, const Rez2EventCallBack<Args...>&) {
    // Creates a null slot for a new name, which the last line of this function fills. An empty
    // chain is replaced too, so its old signature doesn't bind the next listener.
    auto& slot = Table()[eventType];
    if (slot && !slot->Empty() && !dynamic_cast<detail::Chain<Args...>*>(slot.get()))
      throw Rez2EventError(detail::Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托是{2}",
                                          {eventType, slot->TypeName(), detail::CallBackName<Args...>()}));
    if (!slot || slot->Empty()) slot = std::make_unique<detail::Chain<Args...>>();
  }
  template <class... Args>
  static void RemovingListen(const std::string& eventType, const Rez2EventCallBack<Args...>&) {
    auto it = Table().find(eventType);
    if (it == Table().end()) throw Rez2EventError(detail::Format("移除监听错误：没有事件码{0}", {eventType}));
    if (!it->second || it->second->Empty())
      throw Rez2EventError(detail::Format("移除监听错误：事件{0}没有对应的委托", {eventType}));
    if (!dynamic_cast<detail::Chain<Args...>*>(it->second.get()))
      throw Rez2EventError(detail::Format(
          "移除监听错误：尝试为事件{0}移除不同的类型的委托，当前委托类型为{1}，要移除的对象为{2}",
          {eventType, it->second->TypeName(), detail::CallBackName<Args...>()}));
  }
  static void OnListenRemove(const std::string& eventType);

  // Whether the name has listeners (for diagnostics and tests).
  static bool HasListeners(const std::string& eventType);
  // Forgets every listener (on Application::Reset()).
  static void Clear();

 private:
  static std::map<std::string, std::unique_ptr<detail::ChainBase>>& Table();
  template <class... Args>
  static detail::Chain<Args...>* ChainOf(const std::string& eventType) {
    // The cast is unchecked: call this only after AddingListen or RemovingListen has confirmed the
    // chain type for the same name. An absent name makes at() throw std::out_of_range.
    return static_cast<detail::Chain<Args...>*>(Table().at(eventType).get());
  }
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Clear);
};

}  // namespace Rez2
