// A list of listeners invoked in the order they were added (onClick, onValueChanged...).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Platform {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener l) {
    listeners_.emplace_back(++nextId_, std::move(l));
    return nextId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Listeners added or removed while invoking take effect from the next call.
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& [id, l] : copy) l(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

}  // namespace Platform
