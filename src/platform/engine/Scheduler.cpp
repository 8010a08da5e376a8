/*
 * Runs coroutines from one flat list of roots, each holding its outermost and innermost frame and
 * the wait it is in. Start runs a routine at once; when it awaits, Arm stores the wait in the
 * root, and the frame phase or end-of-frame phase resumes it when the wait is over. Roots that end
 * during a phase are only marked done, and Compact drops them after the walk. Frame waits compare
 * against Time::frameCount, so they progress only as Time::Advance is called.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/engine/Guard.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace Platform {

using detail::RootState;
using detail::WaitKind;

namespace {

struct SchedulerData {
  std::vector<std::shared_ptr<RootState>> roots;
  bool inEndOfFrame = false;
};

SchedulerData& Data() {
  static SchedulerData data;
  return data;
}

const Object* OwnerOf(const RootState& root) { return root.owned && root.owner ? root.owner->object : nullptr; }

// The handle leaves the root before destroy() runs, so a destructor in the frame that stops this
// same root finds no frame to destroy twice.
void DestroyFrames(RootState& root) {
  if (root.top) {
    auto top = std::exchange(root.top, {});
    top.destroy();
  }
  root.current = {};
  root.done = true;
}

// Resumes the root's innermost frame and tidies up after it if it ended or was stopped.
void Resume(const std::shared_ptr<RootState>& root) {
  // Cleared before resuming, because the resumed code arms its next wait inside resume().
  root->wait = WaitKind::None;
  root->predicate = nullptr;
  root->running = true;
  root->current.resume();
  root->running = false;
  // DestroyFrames empties top, so done with top still set means the routine ended by itself and
  // its promise may hold an error.
  if (root->done && root->top) {
    if (auto error = root->top.promise().error)
      Guarded(OwnerOf(*root), "a routine", [&] { std::rethrow_exception(error); });
  }
  if (root->done || root->stopRequested) DestroyFrames(*root);
}

// A root started without an owner is never gone; an owner merely marked for destruction already
// counts as gone.
bool OwnerGone(const RootState& root) {
  return root.owned && (!root.owner || !root.owner->object || root.owner->object->IsDestroyPending());
}

bool Ready(const RootState& root) {
  switch (root.wait) {
    case WaitKind::Frame: return Time::frameCount >= root.frame;
    case WaitKind::Seconds: return Time::time >= root.until;
    case WaitKind::SecondsRealtime: return Time::unscaledTime >= root.until;
    case WaitKind::Until: return root.predicate();
    case WaitKind::While: return !root.predicate();
    // Left to RunEndOfFramePhase, which tests these waits itself.
    case WaitKind::EndOfFrame:
    case WaitKind::None: return false;
  }
  return false;
}

void Compact() {
  auto& roots = Data().roots;
  roots.erase(std::remove_if(roots.begin(), roots.end(), [](auto& r) { return r->done; }), roots.end());
}

}  // namespace

// Until and While skip suspending when already satisfied; the other kinds suspend even for zero
// seconds.
bool Wait::Awaiter::await_ready() const {
  switch (kind) {
    case detail::WaitKind::Until: return predicate();
    case detail::WaitKind::While: return !predicate();
    default: return false;
  }
}

void Wait::Awaiter::Arm(RootState* root, std::coroutine_handle<> h) {
  if (!root) throw std::logic_error("a Wait was awaited outside a started routine or task");
  root->current = h;
  root->wait = kind;
  switch (kind) {
    case WaitKind::Frame: root->frame = Time::frameCount + 1; break;
    // Armed in frame 10 before the end-of-frame phase, this runs at the end of frame 10; armed
    // during that phase, at the end of frame 11.
    case WaitKind::EndOfFrame: root->frame = Data().inEndOfFrame ? Time::frameCount + 1 : Time::frameCount; break;
    case WaitKind::Seconds: root->until = Time::time + seconds; break;
    case WaitKind::SecondsRealtime: root->until = Time::unscaledTime + seconds; break;
    case WaitKind::Until:
    case WaitKind::While: root->predicate = predicate; break;
    case WaitKind::None: break;
  }
}

Routine Wait::Frames(int n) {
  for (int i = 0; i < n; ++i) co_await Frame();
}

Routine Tasks::CallAfterRealtime(double s, std::function<void()> action) {
  co_await Wait::SecondsRealtime(s);
  action();
}

void RoutineHandle::Stop() const {
  if (auto s = state_.lock()) Scheduler::Stop(s);
}

RoutineHandle Scheduler::Start(Routine routine, Object* owner) {
  auto handle = routine.Release();
  if (!handle) return {};
  auto root = std::make_shared<RootState>();
  root->top = std::coroutine_handle<detail::PromiseBase>::from_address(handle.address());
  root->current = handle;
  if (owner) {
    root->owner = owner->Life();
    root->owned = true;
  }
  handle.promise().root = root.get();
  // Listed before its first run; a routine that finishes at once stays listed as done until the
  // next Compact.
  Data().roots.push_back(root);
  Resume(root);
  return RoutineHandle(root);
}

void Scheduler::Stop(const std::shared_ptr<RootState>& root) {
  if (!root || root->done) return;
  if (root->running) {
    root->stopRequested = true;  // destroyed once it reaches its next wait
    return;
  }
  DestroyFrames(*root);
}

void Scheduler::RunFramePhase() {
  auto& roots = Data().roots;
  // The count is fixed here, so routines started during the walk wait for the next phase. Copying
  // the shared_ptr keeps the root valid when such a start reallocates the vector.
  const size_t count = roots.size();
  for (size_t i = 0; i < count; ++i) {
    auto root = roots[i];
    if (root->done) continue;
    if (OwnerGone(*root)) {
      DestroyFrames(*root);
      continue;
    }
    bool ready = false;
    if (!Guarded(OwnerOf(*root), "the wait condition of a routine", [&] { ready = Ready(*root); })) {
      DestroyFrames(*root);  // a condition that threw once would throw every frame
      continue;
    }
    if (ready) Resume(root);
  }
  Compact();
}

void Scheduler::RunEndOfFramePhase() {
  auto& data = Data();
  data.inEndOfFrame = true;
  const size_t count = data.roots.size();
  for (size_t i = 0; i < count; ++i) {
    auto root = data.roots[i];
    if (root->done || root->wait != WaitKind::EndOfFrame || root->frame > Time::frameCount) continue;
    if (OwnerGone(*root)) {
      DestroyFrames(*root);
      continue;
    }
    Resume(root);
  }
  data.inEndOfFrame = false;
  Compact();
}

size_t Scheduler::RunningCount() {
  size_t n = 0;
  for (auto& r : Data().roots) n += r->done ? 0 : 1;
  return n;
}

void Scheduler::StopAll() {
  // Stopping one root can stop others from destructors; loop until none is left.
  while (!Data().roots.empty()) {
    // The list is moved out so that destructors starting routines append to the emptied member,
    // not to the vector being walked; the next round takes those.
    auto roots = std::move(Data().roots);
    Data().roots.clear();
    for (auto& r : roots)
      if (!r->done) DestroyFrames(*r);
  }
}

}  // namespace Platform
