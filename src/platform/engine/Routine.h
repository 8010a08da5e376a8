// Frame-stepped sequences on C++20 coroutines.
//
// `Task<T>` is a lazily started coroutine that produces a T; `Routine` is `Task<void>`.
// Inside either, `co_await` one of the Wait:: awaitables or another task (which then runs to
// its end and hands back its value or its exception). A chain of nested tasks runs as one
// "root" in the scheduler; stopping the root destroys every frame of the chain, innermost
// last, and nothing of it is resumed again. Behaviour::StartCoroutine starts a root owned by a
// behaviour; Tasks::Start starts one owned by any object, or by nobody.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace Platform {

namespace detail {

enum class WaitKind { None, Frame, EndOfFrame, Seconds, SecondsRealtime, Until, While };

struct PromiseBase;

struct RootState {
  std::coroutine_handle<PromiseBase> top;
  std::coroutine_handle<> current;  // innermost frame, resumed when the wait is over
  WaitKind wait = WaitKind::None;
  uint64_t frame = 0;  // Frame: resume in a later frame; EndOfFrame: at the end of this one
  double until = 0;    // Seconds / SecondsRealtime: the time to reach
  std::function<bool()> predicate;
  std::shared_ptr<ObjectLife> owner;  // the behaviour that started it, or null
  bool owned = false;
  bool running = false;
  bool stopRequested = false;
  bool done = false;
};

struct PromiseBase {
  RootState* root = nullptr;
  std::coroutine_handle<> continuation;
  std::exception_ptr error;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      PromiseBase& p = h.promise();
      if (p.continuation) {
        p.root->current = p.continuation;
        return p.continuation;
      }
      if (p.root) p.root->done = true;
      return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Promise;

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Task() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a task runs it inside the awaiting chain.
  bool await_ready() const noexcept { return !h_; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
    detail::PromiseBase& child = h_.promise();
    child.root = parent.promise().root;
    child.continuation = parent;
    child.root->current = h_;
    return h_;
  }
  T await_resume();

 private:
  Handle h_;
};

using Routine = Task<void>;

namespace detail {

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object() { return Task<void>(std::coroutine_handle<Promise>::from_promise(*this)); }
  void return_void() {}
};

}  // namespace detail

template <class T>
T Task<T>::await_resume() {
  if (!h_) throw std::logic_error("awaited an empty Task");
  auto& p = h_.promise();
  if (p.error) std::rethrow_exception(p.error);
  if constexpr (!std::is_void_v<T>) return std::move(*p.value);
}

// A started root: lets the starter ask whether it still runs and stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RootState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopRequested;
  }
  void Stop() const;
  bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }
  const std::weak_ptr<detail::RootState>& state() const { return state_; }

 private:
  std::weak_ptr<detail::RootState> state_;
};

// The awaitables. Seconds follow scaled time (Time::time); SecondsRealtime follow real time.
namespace Wait {

struct Awaiter {
  explicit Awaiter(detail::WaitKind k, double s = 0, std::function<bool()> p = {})
      : kind(k), seconds(s), predicate(std::move(p)) {}
  detail::WaitKind kind;
  double seconds;
  std::function<bool()> predicate;

  bool await_ready() const;
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    Arm(h.promise().root, h);
  }
  void await_resume() const noexcept {}
  void Arm(detail::RootState* root, std::coroutine_handle<> h);
};

// Resumes in the routine phase of the next frame.
inline Awaiter Frame() { return Awaiter(detail::WaitKind::Frame); }
// Resumes after this frame has been rendered.
inline Awaiter EndOfFrame() { return Awaiter(detail::WaitKind::EndOfFrame); }
inline Awaiter Seconds(double s) { return Awaiter(detail::WaitKind::Seconds, s); }
inline Awaiter SecondsRealtime(double s) { return Awaiter(detail::WaitKind::SecondsRealtime, s); }
// GCC 12 destroys a lambda made inside a co_await expression twice. That is harmless when
// its captures have no destructor (references, pointers, numbers, `this`), and corrupts memory
// otherwise; so a temporary predicate must be trivially destructible, and one that captures
// a shared_ptr, a Ptr or a string is named before the co_await.
template <class F>
constexpr void CheckAwaitedPredicate() {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "a predicate made in a co_await expression may only capture by reference, pointer or "
                "value without a destructor; name it before the co_await");
}

// Go on once the predicate holds (at once if it holds already); checked every frame.
template <class F>
Awaiter Until(F&& pred) {
  CheckAwaitedPredicate<F>();
  return Awaiter(detail::WaitKind::Until, 0, std::function<bool()>(std::forward<F>(pred)));
}
template <class F>
Awaiter While(F&& pred) {
  CheckAwaitedPredicate<F>();
  return Awaiter(detail::WaitKind::While, 0, std::function<bool()>(std::forward<F>(pred)));
}
// Waits `n` frames.
Routine Frames(int n);

}  // namespace Wait

// The scheduler that the frame loop drives.
class Scheduler {
 public:
  // Runs the routine up to its first wait. `owner` is the behaviour it belongs to, or null.
  static RoutineHandle Start(Routine routine, Object* owner);
  static void Stop(const std::shared_ptr<detail::RootState>& root);
  // Frame-loop phases.
  static void RunFramePhase();
  static void RunEndOfFramePhase();
  static size_t RunningCount();
  // Stops everything (engine shutdown).
  static void StopAll();
};

// Detached tasks.
template <class T>
struct TaskState {
  bool done = false;
  std::optional<T> value;
  std::exception_ptr error;
};
template <>
struct TaskState<void> {
  bool done = false;
  std::exception_ptr error;
};

template <class T>
class TaskRun {
 public:
  TaskRun() = default;
  TaskRun(std::shared_ptr<TaskState<T>> s, RoutineHandle h) : state_(std::move(s)), handle_(std::move(h)) {}
  bool IsDone() const { return state_ && state_->done; }
  bool Failed() const { return state_ && state_->error; }
  // The result; rethrows the task's exception.
  decltype(auto) Result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return (*state_->value);
  }
  void Stop() const { handle_.Stop(); }
  const RoutineHandle& handle() const { return handle_; }

 private:
  std::shared_ptr<TaskState<T>> state_;
  RoutineHandle handle_;
};

namespace Tasks {

namespace detail_run {
template <class T>
Routine Drive(Task<T> task, std::shared_ptr<TaskState<T>> state) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
    } else {
      state->value.emplace(co_await std::move(task));
    }
  } catch (...) {
    state->error = std::current_exception();
  }
  state->done = true;
}
}  // namespace detail_run

// Starts a task; the frame loop resumes it until it ends. With an `owner` it is stopped
// (and never reports done) once the owner is destroyed, as a behaviour's routines are: a
// task that uses its owner's members must be started with the owner.
template <class T>
TaskRun<T> Start(Task<T> task, Object* owner = nullptr) {
  auto state = std::make_shared<TaskState<T>>();
  RoutineHandle h = Scheduler::Start(detail_run::Drive<T>(std::move(task), state), owner);
  return TaskRun<T>(state, h);
}

// Resumes once `s` seconds of scaled time have passed.
inline Task<void> Delay(double s) { co_await Wait::Seconds(s); }

// Calls `action` after `s` seconds of real time (so a frozen time scale does not hold it back).
Routine CallAfterRealtime(double s, std::function<void()> action);

}  // namespace Tasks

namespace detail {
// Stops the runs it holds when destroyed (an abandoned WhenAll stops its tasks).
template <class T>
struct RunsGuard {
  std::vector<TaskRun<T>> runs;
  ~RunsGuard() {
    for (auto& r : runs) r.Stop();
  }
};
}  // namespace detail

// Runs every task side by side; ends when all have ended. The first failure is rethrown.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  detail::RunsGuard<T> guard;
  for (auto& t : tasks) guard.runs.push_back(Tasks::Start(std::move(t)));
  co_await Wait::Until([&guard] {
    for (auto& r : guard.runs)
      if (!r.IsDone()) return false;
    return true;
  });
  std::vector<T> results;
  for (auto& r : guard.runs) results.push_back(r.Result());
  co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  detail::RunsGuard<void> guard;
  for (auto& t : tasks) guard.runs.push_back(Tasks::Start(std::move(t)));
  co_await Wait::Until([&guard] {
    for (auto& r : guard.runs)
      if (!r.IsDone()) return false;
    return true;
  });
  for (auto& r : guard.runs) r.Result();
}

}  // namespace Platform
