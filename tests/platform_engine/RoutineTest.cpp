#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

class Host : public Behaviour {};

struct Trace {
  std::vector<std::string> steps;
  void Add(std::string s) { steps.push_back(std::move(s)); }
};

Routine Inner(Trace& t) {
  t.Add("inner start");
  co_await Wait::Frame();
  t.Add("inner end");
}

Routine Outer(Trace& t) {
  t.Add("outer start");
  co_await Inner(t);
  t.Add("outer after inner");
  co_await Wait::Seconds(1.0);
  t.Add("outer after 1s");
}

Task<int> Answer() {
  co_await Wait::Frame();
  co_return 42;
}

Task<int> Fails() {
  co_await Wait::Frame();
  throw std::runtime_error("broken download");
}

using RoutineTest = EngineTest;

}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenFrameByFrame) {
  Trace t;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto handle = host->StartCoroutine(Outer(t));
  EXPECT_EQ(t.steps, (std::vector<std::string>{"outer start", "inner start"}));
  Application::Step();
  EXPECT_EQ(t.steps.back(), "outer after inner");
  Application::RunFor(0.5);
  EXPECT_EQ(t.steps.back(), "outer after inner");
  Application::RunFor(0.6);
  EXPECT_EQ(t.steps.back(), "outer after 1s");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, SecondsWaitWhilePausedFramesPassButRealtimeDoesNot) {
  Trace t;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  host->StartCoroutine([](Trace& t) -> Routine {
    co_await Wait::Seconds(0.5);
    t.Add("scaled");
  }(t));
  host->StartCoroutine([](Trace& t) -> Routine {
    co_await Wait::SecondsRealtime(0.5);
    t.Add("realtime");
  }(t));
  Time::timeScale = 0;
  Application::RunFor(2.0);
  EXPECT_EQ(t.steps, (std::vector<std::string>{"realtime"}));
  Time::timeScale = 1;
  Application::RunFor(0.51);
  EXPECT_EQ(t.steps, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectDestroysTheRoutineAndItsNestedRoutines) {
  struct Guard {
    int* alive;
    explicit Guard(int* a) : alive(a) { ++*alive; }
    ~Guard() { --*alive; }
  };
  int alive = 0;
  Trace t;
  auto inner = [](int* alive, Trace& t) -> Routine {
    Guard g(alive);
    co_await Wait::Seconds(10);
    t.Add("inner resumed");
  };
  auto outer = [inner](int* alive, Trace& t) -> Routine {
    Guard g(alive);
    co_await inner(alive, t);
    t.Add("outer resumed");
  };
  auto* go = GameObject::Create("h");
  auto* host = go->AddComponent<Host>();
  auto h = host->StartCoroutine(outer(&alive, t));
  EXPECT_EQ(alive, 2);
  go->SetActive(false);
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(h.IsRunning());
  go->SetActive(true);
  Application::RunFor(11);
  EXPECT_TRUE(t.steps.empty());
}

TEST_F(RoutineTest, StoppingItselfTakesEffectAtTheNextWait) {
  Trace t;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  RoutineHandle self;
  self = host->StartCoroutine([](Trace& t, RoutineHandle& self) -> Routine {
    co_await Wait::Frame();
    self.Stop();
    t.Add("after stop");
    co_await Wait::Frame();
    t.Add("never");
  }(t, self));
  Application::Step(3);
  EXPECT_EQ(t.steps, (std::vector<std::string>{"after stop"}));
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumesItsRoutinesOrTasks) {
  Trace t;
  auto* go = GameObject::Create("h");
  go->AddComponent<Host>()->StartCoroutine([](Trace& t) -> Routine {
    co_await Wait::Frame();
    t.Add("resumed");
  }(t));
  auto owned = Tasks::Start([](Trace& t) -> Task<int> {
    co_await Wait::Frame();
    t.Add("task resumed");
    co_return 1;
  }(t), go);
  Destroy(go);
  Application::Step(3);
  EXPECT_TRUE(t.steps.empty());
  EXPECT_FALSE(owned.IsDone());
  EXPECT_EQ(Scheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, UntilWhileAndEndOfFrame) {
  Trace t;
  bool flag = false;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  host->StartCoroutine([](Trace& t, bool& flag) -> Routine {
    co_await Wait::Until([&] { return flag; });
    t.Add("until");
    co_await Wait::While([&] { return flag; });
    t.Add("while");
    co_await Wait::EndOfFrame();
    t.Add("end of frame");
  }(t, flag));
  Application::Step(5);
  EXPECT_TRUE(t.steps.empty());
  flag = true;
  Application::Step();
  EXPECT_EQ(t.steps, (std::vector<std::string>{"until"}));
  flag = false;
  Application::Step();
  EXPECT_EQ(t.steps, (std::vector<std::string>{"until", "while", "end of frame"}));
}

TEST_F(RoutineTest, TasksReturnValuesAndCarryExceptionsToTheAwaiter) {
  auto ok = Tasks::Start(Answer());
  auto bad = Tasks::Start(Fails());
  EXPECT_FALSE(ok.IsDone());
  Application::Step(2);
  ASSERT_TRUE(ok.IsDone());
  EXPECT_EQ(ok.Result(), 42);
  ASSERT_TRUE(bad.IsDone());
  EXPECT_THROW(bad.Result(), std::runtime_error);

  std::string caught;
  auto wrapper = Tasks::Start([](std::string& caught) -> Task<void> {
    try {
      co_await Fails();
    } catch (const std::exception& e) {
      caught = e.what();
    }
  }(caught));
  Application::Step(3);
  EXPECT_EQ(caught, "broken download");
}

TEST_F(RoutineTest, WhenAllWaitsForEveryTask) {
  auto delayed = [](double s, int v) -> Task<int> {
    co_await Wait::Seconds(s);
    co_return v;
  };
  std::vector<Task<int>> tasks;
  tasks.push_back(delayed(0.2, 1));
  tasks.push_back(delayed(0.1, 2));
  tasks.push_back(delayed(0.3, 3));
  auto all = Tasks::Start(WhenAll(std::move(tasks)));
  Application::RunFor(0.25);
  EXPECT_FALSE(all.IsDone());
  ASSERT_TRUE(Application::RunUntil([&] { return all.IsDone(); }, 1.0));
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Scheduler::RunningCount(), 0u);
}
