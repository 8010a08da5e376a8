#include "platform/anim/FrameSystem.h"

#include <memory>

namespace Platform {

namespace {

// Lives inside the registered function; the engine destroying that function (Reset) means
// the system is gone.
struct Sentinel {
  std::function<void()> gone;
  ~Sentinel() {
    if (gone) gone();
  }
};

}  // namespace

FrameSystem::FrameSystem(FramePhase phase, int order, std::function<void()> run, std::function<void()> onReset)
    : phase_(phase), order_(order), run_(std::move(run)), onReset_(std::move(onReset)) {}

void FrameSystem::Ensure() {
  if (registered_) return;
  registered_ = true;
  auto sentinel = std::make_shared<Sentinel>();
  sentinel->gone = [this] {
    registered_ = false;
    if (onReset_) onReset_();
  };
  Application::AddSystem(phase_, [this, sentinel] { run_(); }, order_);
}

}  // namespace Platform
