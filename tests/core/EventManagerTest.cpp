/*
 * Exercises a static event bus that keeps listeners under string keys. A dispatch runs the
 * matching callbacks at once, in the order they were added, and the tests compare the recorded
 * calls with the expected sequence. The coroutine tests need a bus object in the scene and step
 * the engine by hand, because those listeners take turns over several frames. The bus outlives a
 * single test body, so every test leans on the engine fixture for an empty start and builds its
 * keys from the running test's name.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace BINGO;
using Platform::Application;
using Platform::GameObject;

namespace {

// Application::Reset() empties the bus before each test; names still tell the tests apart.
std::string Name(const char* suffix) {
  // In the first test "e" becomes "AritiesAreSeparateNameSpaces.e". GoogleTest returns a null test
  // info when no test is running, so this can't be used to initialise a global.
  return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "." + suffix;
}

struct Counter {
  std::vector<std::string> calls;
  void A() { calls.push_back("A"); }
  void B() { calls.push_back("B"); }
};

}  // namespace

using EventBus = EngineTest;

TEST_F(EventBus, AritiesAreSeparateNameSpaces) {
  const auto key = Name("e");
  std::vector<std::string> calls;
  EventManager::AddEventListener(key, EventManager::Action0([&] { calls.push_back("0"); }));
  EventManager::AddEventListener(key, EventManager::Action1([&](std::any a) {
    // any_cast wants the exact stored type, so the listener works because the dispatch below
    // passes a plain int.
    calls.push_back("1:" + std::to_string(std::any_cast<int>(a)));
  }));
  EventManager::AddEventListener(key, EventManager::Action3([&](std::any, std::any, std::any c) {
    calls.push_back("3:" + std::any_cast<std::string>(c));
  }));
  EventManager::DispatchEvent(key, 7);
  EventManager::DispatchEvent(key, 1, 2);  // nobody listens with two arguments
  EventManager::DispatchEvent(key);
  // The third argument is wrapped in std::string since the listener casts to exactly that type; a
  // bare literal would not be converted.
  EventManager::DispatchEvent(key, 1, 2, std::string("x"));
  EventManager::DispatchEvent(Name("unknown"));
  // The order is that of the dispatch calls, not of registration. The two-argument dispatch and
  // the unknown key add nothing and don't throw.
  EXPECT_EQ(calls, (std::vector<std::string>{"1:7", "0", "3:x"}));
}

TEST_F(EventBus, RemovesTheLastOccurrenceAndToleratesRepeats) {
  const auto key = Name("e");
  Counter c;
  auto a = EventManager::Action0::Bind(&c, &Counter::A);
  auto b = EventManager::Action0::Bind(&c, &Counter::B);
  EventManager::AddEventListener(key, a);
  EventManager::AddEventListener(key, b);
  EventManager::AddEventListener(key, a);
  // A fresh binding of the same method to the same object is the same callback.
  EventManager::RemoveEventListener(key, EventManager::Action0::Bind(&c, &Counter::A));
  EventManager::DispatchEvent(key);
  // The list was A, B, A. Taking out the last A leaves A, B; taking out the first would have left
  // B, A.
  EXPECT_EQ(c.calls, (std::vector<std::string>{"A", "B"}));

  c.calls.clear();
  EventManager::RemoveEventListener(key, a);
  // The call before took the one A still listed, so this one finds nothing to remove. Like the
  // unknown key below, that must pass quietly.
  EventManager::RemoveEventListener(key, a);
  EventManager::RemoveEventListener(Name("unknown"), a);
  EventManager::DispatchEvent(key);
  EXPECT_EQ(c.calls, (std::vector<std::string>{"B"}));

  // Lambdas are told apart by identity: only the copy that was added removes it.
  int hits = 0;
  EventManager::Action0 lambda([&] { ++hits; });
  EventManager::AddEventListener(key, lambda);
  // The body is the same but the callback was built separately, so nothing matches and the next
  // dispatch still raises hits to 1.
  EventManager::RemoveEventListener(key, EventManager::Action0([&] { ++hits; }));
  EventManager::DispatchEvent(key);
  EventManager::RemoveEventListener(key, lambda);
  EventManager::DispatchEvent(key);
  EXPECT_EQ(hits, 1);
}

TEST_F(EventBus, NestedDispatchRunsInsideAndChangesCountFromTheNextDispatch) {
  const auto outer = Name("outer");
  const auto inner = Name("inner");
  std::vector<std::string> calls;
  EventManager::Action0 late([&] { calls.push_back("late"); });
  EventManager::AddEventListener(inner, EventManager::Action0([&] { calls.push_back("inner"); }));
  EventManager::AddEventListener(outer, EventManager::Action0([&] {
    calls.push_back("first");
    // The inner dispatch finishes before this line returns, which puts "inner" between "first" and
    // "second".
    EventManager::DispatchEvent(inner);
    EventManager::AddEventListener(outer, late);
  }));
  EventManager::AddEventListener(outer, EventManager::Action0([&] { calls.push_back("second"); }));
  EventManager::DispatchEvent(outer);
  // "late" is absent although it was added while outer was still being dispatched: a running
  // dispatch does not pick up new listeners.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "inner", "second"}));
}

TEST_F(EventBus, AFailingListenerStopsTheChainAndReachesTheRaiser) {
  const auto key = Name("e");
  int after = 0;
  // The cast is there just to throw: the payload is a std::string, so any_cast<int> raises
  // std::bad_any_cast.
  EventManager::AddEventListener(key, EventManager::Action1([](std::any a) { (void)std::any_cast<int>(a); }));
  EventManager::AddEventListener(key, EventManager::Action1([&](std::any) { ++after; }));
  EXPECT_THROW(EventManager::DispatchEvent(key, std::string("not an int")), std::bad_any_cast);
  EXPECT_EQ(after, 0);
}

TEST_F(EventBus, AnOwnedListenerGoesWithItsOwnerAndAResetEmptiesTheBus) {
  const auto key = Name("e");
  std::vector<std::string> calls;
  Platform::Ptr<GameObject> owner = GameObject::Create("Owner");
  // The extra argument ties the registration to the GameObject, so no explicit removal is needed
  // later.
  EventManager::AddEventListener(key, EventManager::Action0([&] { calls.push_back("owned"); }), *owner);
  EventManager::AddEventListener(key, EventManager::Action1([&](std::any) { calls.push_back("owned 1"); }), *owner);
  EventManager::AddEventListener(key, EventManager::Action0([&] { calls.push_back("free"); }));
  EventManager::DispatchEvent(key);
  // The count covers all arities under the key: two listeners without arguments and one with a
  // single argument.
  EXPECT_EQ(EventManager::ListenerCount(key), 3);

  // Destroying is enough: the listener stops before the object is deleted at the frame's end.
  Platform::Destroy(owner.Get());
  EventManager::DispatchEvent(key);
  // Had the one-argument listener survived its owner, "owned 1" would show up in the final list.
  EventManager::DispatchEvent(key, 1);
  EXPECT_EQ(EventManager::ListenerCount(key), 1);
  // Destroy only schedules the deletion, so a frame has to end before the smart pointer reads as
  // empty.
  Application::Step();
  EXPECT_FALSE(owner);
  EventManager::DispatchEvent(key);
  // The first dispatch gives "owned" and "free"; the two later ones without arguments give one
  // "free" each.
  EXPECT_EQ(calls, (std::vector<std::string>{"owned", "free", "free", "free"}));

  Application::Reset();
  EXPECT_EQ(EventManager::ListenerCount(key), 0);
  EventManager::DispatchEvent(key);
  EXPECT_EQ(calls.size(), 4u);
}

using EventBusRoutine = EngineTest;

TEST_F(EventBusRoutine, RunsListenersOneAfterAnotherWithAFrameBetween) {
  // DispatchEventRoutine needs a live bus component; without one it throws, as a later test shows.
  auto* bus = GameObject::Create("EventManager")->AddComponent<EventManager>();
  ASSERT_EQ(EventManager::instance(), bus);
  const auto key = Name("r");
  std::vector<std::pair<std::string, uint64_t>> trace;
  // The captures live in the lambda object, which must therefore outlast the coroutines it makes.
  // The name is a by-value parameter, so each coroutine keeps its own copy.
  auto listener = [&](std::string name) -> Platform::Routine {
    trace.push_back({name + " start", Platform::Time::frameCount});
    co_await Platform::Wait::Frame();
    co_await Platform::Wait::Frame();
    trace.push_back({name + " end", Platform::Time::frameCount});
  };
  // Calling the lambda only creates the coroutine. If the body began here, "second start" would be
  // recorded before "first end".
  EventManager::AddEventListenerRoutine(key, listener("first"));
  EventManager::AddEventListenerRoutine(key, listener("second"));
  const uint64_t f0 = Platform::Time::frameCount;
  auto run = EventManager::DispatchEventRoutine(key);
  // Ten frames are more than enough: the first listener runs from f0 to f0 + 2, one frame passes,
  // and the second runs from f0 + 3 to f0 + 5.
  Application::Step(10);
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[0], std::make_pair(std::string("first start"), f0));
  EXPECT_EQ(trace[1], std::make_pair(std::string("first end"), f0 + 2));
  EXPECT_EQ(trace[2], std::make_pair(std::string("second start"), f0 + 3));
  EXPECT_EQ(trace[3], std::make_pair(std::string("second end"), f0 + 5));
  EXPECT_FALSE(run.IsRunning());

  // One-shot: a second dispatch finds both finished and ends after its frames between them.
  auto again = EventManager::DispatchEventRoutine(key);
  Application::Step(3);
  EXPECT_EQ(trace.size(), 4u);
  EXPECT_FALSE(again.IsRunning());
}

TEST_F(EventBusRoutine, NeedsKnownNameAndBusObject) {
  EXPECT_THROW(EventManager::DispatchEventRoutine(Name("never")), std::out_of_range);
  // The lambda captures nothing, so the coroutine may outlive this temporary.
  EventManager::AddEventListenerRoutine(Name("r"), []() -> Platform::Routine { co_return; }());
  // The name is known now, so what fails is the missing bus object.
  EXPECT_THROW(EventManager::DispatchEventRoutine(Name("r")), std::logic_error);
}

TEST_F(EventBusRoutine, ASecondBusObjectIsDestroyedAndListenersStay) {
  const auto key = Name("e");
  int hits = 0;
  // Registered before any bus object exists; the listener has to survive both the creation of the
  // first and the removal of the second.
  EventManager::AddEventListener(key, EventManager::Action0([&] { ++hits; }));
  auto* first = GameObject::Create("bus1")->AddComponent<EventManager>();
  Platform::Ptr<GameObject> second = GameObject::Create("bus2");
  second->AddComponent<EventManager>();
  Application::Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(EventManager::instance(), first);
  EventManager::DispatchEvent(key);
  EXPECT_EQ(hits, 1);
}
