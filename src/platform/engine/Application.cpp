/*
 * Drives the engine frame by frame and holds the application-wide state. Each frame advances the
 * time, then alternates between registered systems, picked by phase, and the lifecycle, routine,
 * destroy and scene services in a fixed order. The headless helpers run that same frame with a
 * fixed step. System registrations and flags live in one shared record, which a reset returns to
 * its starting values apart from the headless flag and the id counter.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/DestroyQueue.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/ResetHooks.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace Platform {

namespace {
constexpr int kFirstFrameRate = 60;
}

int Application::targetFrameRate = kFirstFrameRate;
float Application::headlessDelta = 1.f / 120.f;

namespace {

struct System {
  int id;
  FramePhase phase;
  int order;
  std::function<void()> run;
};

struct AppData {
  std::vector<System> systems;
  int nextId = 0;
  bool headless = false;
  bool inFrame = false;
  bool focused = true;
  bool paused = false;
  bool quit = false;
};

// Built on first use, so it is ready even when a static initialiser elsewhere registers a system.
AppData& Data() {
  static AppData data;
  return data;
}

// Systems are kept sorted, so the picked ones run in order. Because of the copy, one removed
// during the phase still runs this time, and one added waits until the phase runs again.
void RunPhase(FramePhase phase) {
  // Copy: a system may add or remove systems while it runs.
  std::vector<std::function<void()>> runs;
  for (auto& s : Data().systems)
    if (s.phase == phase) runs.push_back(s.run);
  for (auto& r : runs) r();
}

}  // namespace

bool Application::isHeadless() { return Data().headless; }
void Application::SetHeadless(bool headless) { Data().headless = headless; }
bool Application::inFrame() { return Data().inFrame; }

void Application::Frame(float unscaledDelta) {
  auto& d = Data();
  // A failure that gets out of a frame (an engine fault: game code is guarded) leaves the
  // engine outside the frame, so that the caller can still shut it down.
  struct InFrame {
    bool& flag;
    explicit InFrame(bool& f) : flag(f) { flag = true; }
    ~InFrame() { flag = false; }
  } inFrame(d.inFrame);
  // Time moves before any system or script runs in the frame.
  Time::Advance(unscaledDelta);
  RunPhase(FramePhase::Time);
  RunPhase(FramePhase::Input);
  Lifecycle::RunStarts();
  Lifecycle::RunUpdates();
  Scheduler::RunFramePhase();
  RunPhase(FramePhase::Tweens);
  Lifecycle::RunLateUpdates();
  RunPhase(FramePhase::Animation);
  RunPhase(FramePhase::Render);
  Scheduler::RunEndOfFramePhase();
  // Destroys wait until the end-of-frame routines have run, and come before the load so that the
  // queue is flushed before a scene change.
  DestroyQueue::Flush();
  SceneManager::ProcessPendingLoad();
}

void Application::Step(int frames) {
  for (int i = 0; i < frames; ++i) Frame(headlessDelta);
}

// The predicate is tested before the first frame and ahead of the limit, so one that already holds
// runs no frame, and one met by the last frame still counts. With a limit of 0.02 s and the 1/120
// s step, at most three frames run, as two reach only about 0.0167 s.
bool Application::RunUntil(const std::function<bool()>& predicate, double maxSimulatedSeconds) {
  double elapsed = 0;
  while (!predicate()) {
    if (elapsed >= maxSimulatedSeconds || Data().quit) return false;
    Frame(headlessDelta);
    elapsed += headlessDelta;
  }
  return true;
}

void Application::RunFor(double simulatedSeconds) {
  // Rounds to the nearest frame. As a float, 1/120 is slightly too large, so one second divides to
  // just under 120 and would be cut to 119 without the 0.5.
  const auto frames = static_cast<long>(simulatedSeconds / headlessDelta + 0.5);
  for (long i = 0; i < frames && !Data().quit; ++i) Frame(headlessDelta);
}

int Application::AddSystem(FramePhase phase, std::function<void()> run, int order) {
  auto& d = Data();
  // Ids start at 1, and Reset does not restart the counter, so an id kept from before a reset
  // cannot remove a newer system.
  const int id = ++d.nextId;
  d.systems.push_back({id, phase, order, std::move(run)});
  // A stable sort keeps systems of equal order in the sequence they were added.
  std::stable_sort(d.systems.begin(), d.systems.end(), [](const System& a, const System& b) { return a.order < b.order; });
  return id;
}

void Application::RemoveSystem(int id) {
  std::erase_if(Data().systems, [id](const System& s) { return s.id == id; });
}

void Application::NotifyFocus(bool hasFocus) {
  if (Data().focused == hasFocus) return;
  // Stored before the broadcast, so a handler that asks isFocused sees the new state. A repeated
  // notification stops at the check above.
  Data().focused = hasFocus;
  Lifecycle::Broadcast("OnApplicationFocus", [hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Application::NotifyPause(bool paused) {
  if (Data().paused == paused) return;
  Data().paused = paused;
  Lifecycle::Broadcast("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

// Only tells the behaviours; it does not set the quit flag.
void Application::NotifyQuit() {
  Lifecycle::Broadcast("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

bool Application::isFocused() { return Data().focused; }
bool Application::isPaused() { return Data().paused; }
// Only raises a flag. RunUntil and RunFor look at it between frames, while Step runs its full
// count regardless.
void Application::Quit() { Data().quit = true; }
bool Application::quitRequested() { return Data().quit; }

void Application::Reset() {
  Scheduler::StopAll();
  SceneManager::ResetActiveScene();
  DestroyQueue::Flush();
  // Stopped a second time because tearing down the scene can run game code, which may have started
  // new routines.
  Scheduler::StopAll();
  auto& d = Data();
  d.systems.clear();
  d.inFrame = false;
  d.focused = true;
  d.paused = false;
  d.quit = false;
  targetFrameRate = kFirstFrameRate;
  Time::Reset();
  // The static holders last, on an empty scene; what a hook destroys goes at once.
  ResetHooks::RunAll();
  DestroyQueue::Flush();
}

}  // namespace Platform
