// A behaviour that throws from a hook is reported and the frame goes on: the other behaviours
// run that hook, that frame and the next, and the one that threw stays usable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Ptr.h"
#include "support/DiagnosticsCapture.h"
#include "support/EngineFixture.h"

using namespace Platform;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

std::vector<std::string> g_events;

// Records every hook as "tag.Hook"; throws the first time `failIn` is called.
class Probe : public Behaviour {
 public:
  explicit Probe(std::string tag, std::string failIn = "") : tag_(std::move(tag)), failIn_(std::move(failIn)) {
    AddMessageHandler("OnClipEvent", [this] { Hook("OnClipEvent"); });
  }
  void Awake() override { Hook("Awake"); }
  void OnEnable() override { Hook("OnEnable"); }
  void Start() override { Hook("Start"); }
  void Update() override { Hook("Update"); }
  void LateUpdate() override { Hook("LateUpdate"); }
  void OnDisable() override { Hook("OnDisable"); }
  void OnDestroy() override { Hook("OnDestroy"); }
  void OnApplicationFocus(bool) override { Hook("OnApplicationFocus"); }
  void OnApplicationPause(bool) override { Hook("OnApplicationPause"); }
  void OnApplicationQuit() override { Hook("OnApplicationQuit"); }

 private:
  void Hook(const std::string& hook) {
    g_events.push_back(tag_ + "." + hook);
    if (hook == failIn_) {
      failIn_.clear();
      throw std::runtime_error("boom in " + hook);
    }
  }
  std::string tag_, failIn_;
};

int CountOf(const std::string& event) { return static_cast<int>(std::count(g_events.begin(), g_events.end(), event)); }

class HookFailure : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
  }
  // Root (inactive until a case turns it on) / Bad: the failing probe first, then "same";
  // Root / Good: "other". The failing probe is the first one every walk visits.
  void Build(const std::string& failIn) {
    root = GameObject::Create("Root");
    root->SetActive(false);
    bad = GameObject::Create("Bad", root);
    bad->AddComponent<Probe>("bad", failIn);
    bad->AddComponent<Probe>("same");
    GameObject::Create("Good", root)->AddComponent<Probe>("other");
  }
  TestSupport::DiagnosticsCapture diagnostics;
  GameObject* root = nullptr;
  GameObject* bad = nullptr;
};

}  // namespace

TEST_F(HookFailure, EachHookIsReportedAndTheOthersGoOn) {
  struct Case {
    std::string hook;
    std::function<void()> trigger;
    bool onlyThisObject = false;  // a message goes to one object's behaviours
  };
  auto activate = [this] { root->SetActive(true); };
  auto afterAFrame = [this](std::function<void()> then) {
    return [this, then] {
      root->SetActive(true);
      Application::Step();
      then();
    };
  };
  const std::vector<Case> cases = {
      {"Awake", activate},
      {"OnEnable", activate},
      {"Start", afterAFrame([] {})},
      {"Update", afterAFrame([] {})},
      {"LateUpdate", afterAFrame([] {})},
      {"OnDisable", afterAFrame([this] { root->SetActive(false); })},
      {"OnDestroy", afterAFrame([this] {
         Destroy(root);
         Application::Step();
       })},
      {"OnApplicationFocus", afterAFrame([] { Application::NotifyFocus(false); })},
      {"OnApplicationPause", afterAFrame([] { Application::NotifyPause(true); })},
      {"OnApplicationQuit", afterAFrame([] { Application::NotifyQuit(); })},
      {"OnClipEvent", afterAFrame([this] { EXPECT_TRUE(bad->SendMessage("OnClipEvent")); }), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    Application::Reset();
    g_events.clear();
    diagnostics.entries.clear();
    Build(c.hook);
    Ptr<GameObject> rootAlive(root);

    EXPECT_NO_THROW(c.trigger());
    ASSERT_EQ(diagnostics.Count(Diagnostics::Level::Error), 1);
    const std::string& line = diagnostics.entries.back().message;
    EXPECT_THAT(line, StartsWith(c.hook + " of "));
    EXPECT_THAT(line, HasSubstr("Probe on 'Root/Bad' threw: boom in " + c.hook));
    EXPECT_EQ(CountOf("bad." + c.hook), 1);
    EXPECT_EQ(CountOf("same." + c.hook), 1) << "the next behaviour on the same object";
    if (!c.onlyThisObject) {
      EXPECT_EQ(CountOf("other." + c.hook), 1) << "the behaviour on the next object";
    }

    if (!rootAlive) {
      EXPECT_EQ(Lifecycle::Count(), 0u) << "every behaviour of the tree went";
      EXPECT_NO_THROW(Application::Step(2));
      continue;
    }
    if (c.hook == "Awake" || c.hook == "OnEnable") {
      EXPECT_EQ(CountOf("bad.OnEnable"), 1) << "the rest of the activation ran";
      EXPECT_EQ(CountOf("other.OnEnable"), 1);
    }
    root->SetActive(true);  // back on after the OnDisable case
    g_events.clear();
    Application::Step(2);
    for (const char* tag : {"bad", "same", "other"}) {
      EXPECT_EQ(CountOf(std::string(tag) + ".Update"), 2) << tag;
      EXPECT_EQ(CountOf(std::string(tag) + ".LateUpdate"), 2) << tag;
    }
    EXPECT_EQ(diagnostics.Count(Diagnostics::Level::Error), 1) << "it threw once";
  }
}

TEST_F(HookFailure, RoutinesAndTheirWaitConditionsNameTheirOwner) {
  Build("");
  root->SetActive(true);
  auto* probe = bad->GetComponent<Probe>();
  int frames = 0;
  int checks = 0;
  auto fails = []() -> Routine {
    co_await Wait::Frame();
    throw std::runtime_error("routine broke");
  };
  // Holds off at first, throws when the frame loop checks it again.
  auto waitsOnBadCondition = [](int& checks) -> Routine {
    co_await Wait::Until([&checks]() -> bool {
      if (++checks > 1) throw std::runtime_error("condition broke");
      return false;
    });
  };
  auto counts = [](int& n) -> Routine {
    for (;;) {
      co_await Wait::Frame();
      ++n;
    }
  };
  probe->StartCoroutine(fails());
  probe->StartCoroutine(waitsOnBadCondition(checks));
  probe->StartCoroutine(counts(frames));
  EXPECT_NO_THROW(Application::Step(4));
  EXPECT_EQ(frames, 4) << "the routine after the failing ones went on";
  ASSERT_EQ(diagnostics.Count(Diagnostics::Level::Error), 2);
  EXPECT_THAT(diagnostics.entries[0].message, StartsWith("a routine of "));
  EXPECT_THAT(diagnostics.entries[0].message, HasSubstr("Probe on 'Root/Bad' threw: routine broke"));
  EXPECT_THAT(diagnostics.entries[1].message, StartsWith("the wait condition of a routine of "));
  EXPECT_THAT(diagnostics.entries[1].message, HasSubstr("Probe on 'Root/Bad' threw: condition broke"));
  EXPECT_EQ(Scheduler::RunningCount(), 1u) << "the routine whose condition threw was stopped";
}

TEST_F(HookFailure, AFaultOutsideGameCodeLeavesTheFrameAndTheEngineUsable) {
  const int id = Application::AddSystem(FramePhase::Render, [] { throw std::logic_error("engine fault"); });
  EXPECT_THROW(Application::Step(), std::logic_error);
  EXPECT_FALSE(Application::inFrame());
  Application::RemoveSystem(id);
  Build("");
  root->SetActive(true);
  Application::Step();
  EXPECT_EQ(CountOf("other.Update"), 1);
}
