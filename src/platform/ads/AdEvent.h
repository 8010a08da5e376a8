// A multicast SDK callback: handlers run in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Platform {

// Handler ids are unique across every event, so a stale id never removes another handler.
inline int NextAdEventId() {
  static int next = 0;
  return ++next;
}

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Handler handler) {
    const int id = NextAdEventId();
    handlers_.emplace_back(id, std::move(handler));
    return id;
  }
  // Adds a handler and returns the call that removes it again.
  std::function<void()> Listen(Handler handler) {
    const int id = Add(std::move(handler));
    return [this, id] { Remove(id); };
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  void Clear() { handlers_.clear(); }
  int Count() const { return static_cast<int>(handlers_.size()); }

  // Handlers added or removed meanwhile count from the next call.
  void Invoke(Args... args) const {
    const auto copy = handlers_;
    for (const auto& [id, handler] : copy) handler(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
};

}  // namespace Platform
