#include "launcher/Rez2EventCenter.h"

#include <gtest/gtest.h>

#include <thread>

#include "launcher/Rez2Singleton.h"
#include "platform/engine/Application.h"

using Rez2::Rez2EventCallBack;
using Rez2::Rez2EventCenter;
using Rez2::Rez2EventError;

namespace {

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Rez2EventError& e) {
    return e.what();
  }
  return "";
}

struct EventCenter : ::testing::Test {
  void SetUp() override { Platform::Application::Reset(); }
};

TEST_F(EventCenter, TypedListenersInOrder) {
  std::vector<std::string> calls;
  Rez2EventCallBack<std::string, float> a([&](std::string k, float p) { calls.push_back("a" + k + std::to_string(p)); });
  Rez2EventCallBack<std::string, float> b([&](std::string k, float) { calls.push_back("b" + k); });
  Rez2EventCenter::BroadCast("Progress_Event", std::string("k"), 0.5f);  // nobody listens: nothing
  Rez2EventCenter::AddListen("Progress_Event", a);
  Rez2EventCenter::AddListen("Progress_Event", b);
  Rez2EventCenter::AddListen("Progress_Event", a);
  Rez2EventCenter::BroadCast("Progress_Event", "k", 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"ak0.250000", "bk", "ak0.250000"}));
  calls.clear();
  Rez2EventCenter::RemoveListen("Progress_Event", a);  // the last occurrence
  Rez2EventCenter::BroadCast("Progress_Event", std::string("z"), 1.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"az1.000000", "bz"}));
}

TEST_F(EventCenter, MisuseRaisesTheTexts) {
  Rez2EventCallBack<std::string, float> progress([](std::string, float) {});
  Rez2EventCallBack<std::string> oneArg([](std::string) {});
  Rez2EventCenter::AddListen("Progress_Event", progress);
  EXPECT_EQ(ErrorOf([&] { Rez2EventCenter::AddListen("Progress_Event", oneArg); }),
            "尝试为事件Progress_Event添加不同类型的委托，当前事件所对应的委托是Rez2EventCallBack<string, float>，"
            "要添加的委托是Rez2EventCallBack<string>");
  EXPECT_EQ(ErrorOf([&] { Rez2EventCenter::BroadCast("Progress_Event", std::string("k")); }),
            "广播事件错误：事件Progress_Event对应委托具有不同的类型");
  EXPECT_EQ(ErrorOf([&] { Rez2EventCenter::RemoveListen("Progress_Event", oneArg); }),
            "移除监听错误：尝试为事件Progress_Event移除不同的类型的委托，当前委托类型为Rez2EventCallBack<string, float>，"
            "要移除的对象为Rez2EventCallBack<string>");
  EXPECT_TRUE(Rez2EventCenter::HasListeners("Progress_Event"));  // unchanged by the failures

  Rez2EventCenter::RemoveListen("Progress_Event", progress);
  EXPECT_FALSE(Rez2EventCenter::HasListeners("Progress_Event"));
  Rez2EventCenter::BroadCast("Progress_Event", std::string("k"), 1.f);
  EXPECT_EQ(ErrorOf([&] { Rez2EventCenter::RemoveListen("Progress_Event", progress); }),
            "移除监听错误：没有事件码Progress_Event");
  // A listener's error reaches the broadcaster; later listeners are not called.
  int later = 0;
  Rez2EventCenter::AddListen("E", Rez2EventCallBack<>([] { throw std::runtime_error("boom"); }));
  Rez2EventCenter::AddListen("E", Rez2EventCallBack<>([&] { ++later; }));
  EXPECT_THROW(Rez2EventCenter::BroadCast("E"), std::runtime_error);
  EXPECT_EQ(later, 0);
}

void FreeListener(int) {}

TEST_F(EventCenter, SameFreeFunctionIsTheSameListener) {
  Rez2EventCenter::AddListen("N", Rez2EventCallBack<int>(&FreeListener));
  Rez2EventCenter::RemoveListen("N", Rez2EventCallBack<int>(&FreeListener));
  EXPECT_FALSE(Rez2EventCenter::HasListeners("N"));
}

class Service : public Rez2::Rez2Singleton<Service> {
  friend class Rez2::Rez2Singleton<Service>;
  Service() { ++created; }

 public:
  static inline std::atomic<int> created{0};
};

TEST(Rez2Singleton, OneInstanceAlsoFromTwoThreads) {
  Service* seen[2] = {};
  std::thread t1([&] { seen[0] = &Service::Instance(); });
  std::thread t2([&] { seen[1] = &Service::Instance(); });
  t1.join();
  t2.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(&Service::Instance(), seen[0]);
  EXPECT_EQ(Service::created, 1);
}

}  // namespace
