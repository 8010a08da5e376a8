#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Scene.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

std::vector<std::string> g_log;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  std::string tag_;
  void Awake() override { g_log.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_log.push_back(tag_ + ".Start"); }
  void Update() override { g_log.push_back(tag_ + ".Update"); }
  void LateUpdate() override { g_log.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(tag_ + ".OnDestroy"); }
};

Recorder* AddRecorder(GameObject* o, std::string tag) {
  return o->AddComponent<Recorder>(std::move(tag));
}

class Lifecycle : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
  }
};

}  // namespace

TEST_F(Lifecycle, HooksRunInOrderOnAnActiveObject) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  g_log.clear();
  Application::Step(2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
  g_log.clear();
  Destroy(go);
  EXPECT_TRUE(g_log.empty()) << "destroying waits for the end of the frame";
  Ptr<Recorder> handle(r);
  Application::Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"})) << "no updates once marked";
  EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, InactiveObjectsWaitForTheirFirstActivation) {
  auto* parent = GameObject::Create("parent");
  parent->SetActive(false);
  auto* child = GameObject::Create("child", parent);
  AddRecorder(child, "c");
  Application::Step();
  EXPECT_TRUE(g_log.empty());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  g_log.clear();
  child->SetActive(false);
  child->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake only once";
  g_log.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(Lifecycle, StagingDefersAwakeUntilTheTreeIsPlaced) {
  auto* built = GameObject::Create("tree", GameObject::StagingArea());
  AddRecorder(built, "root");
  AddRecorder(GameObject::Create("leaf", built), "leaf");
  EXPECT_TRUE(g_log.empty());
  built->SetParent(nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
}

TEST_F(Lifecycle, UpdatesFollowCreationOrderAndSkipDisabled) {
  auto* a = AddRecorder(GameObject::Create("a"), "a");
  auto* b = AddRecorder(GameObject::Create("b"), "b");
  Application::Step();
  g_log.clear();
  a->SetEnabled(false);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnDisable"}));
  g_log.clear();
  Application::Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"b.Update", "b.LateUpdate"}));
  (void)b;
}

TEST_F(Lifecycle, PtrReadsNullAfterDestroyAndDestroyingTwiceIsHarmless) {
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", parent);
  Ptr<GameObject> pc(child);
  Ptr<GameObject> pp(parent);
  Destroy(child);
  Destroy(parent);
  Destroy(child);
  EXPECT_TRUE(pc);
  EXPECT_FALSE(pc.IsAlive());
  Application::Step();
  EXPECT_FALSE(pc);
  EXPECT_FALSE(pp);
  EXPECT_EQ(pc.Get(), nullptr);
}

TEST_F(Lifecycle, HierarchyQueries) {
  auto* root = GameObject::Create("Canvas");
  auto* bottom = GameObject::Create("Bottom", root);
  auto* play = GameObject::Create("Play", bottom);
  AddRecorder(play, "p");
  EXPECT_EQ(root->Find("Bottom/Play"), play);
  EXPECT_EQ(root->Find("Bottom/Missing"), nullptr);
  EXPECT_EQ(GameObject::FindGlobal("Canvas/Bottom/Play"), play);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
  bottom->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(GameObject::FindGlobal("Canvas/Bottom/Play"), nullptr);

  auto* other = GameObject::Create("Other", root);
  other->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), other);
  EXPECT_EQ(bottom->GetSiblingIndex(), 1);
}

TEST_F(Lifecycle, DontDestroyOnLoadSurvivesASceneLoad) {
  std::vector<std::string> events;
  SceneManager::RegisterScene("Game", [&](Scene& s) {
    events.push_back("build " + s.name());
    GameObject::Create("level");
  });
  SceneManager::AddSceneUnloaded([&](Scene& s) { events.push_back("unloaded " + s.name()); });
  SceneManager::AddSceneLoaded([&](Scene& s) { events.push_back("loaded " + s.name()); });
  Ptr<GameObject> keep(GameObject::Create("manager"));
  Ptr<GameObject> lose(GameObject::Create("temp"));
  DontDestroyOnLoad(keep.Get());
  EXPECT_TRUE(SceneManager::LoadScene("Game"));
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  Application::Step();
  EXPECT_TRUE(keep);
  EXPECT_FALSE(lose);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
  EXPECT_EQ(events, (std::vector<std::string>{"unloaded Main", "build Game", "loaded Game"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
  class Spawner : public Behaviour {
   public:
    void Update() override {
      if (!spawned) {
        spawned = true;
        AddRecorder(GameObject::Create("late"), "late");
      }
    }
    bool spawned = false;
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  Application::Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  g_log.clear();
  Application::Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, AParentsOnEnableSeesItsChildrenActiveAndCanStartTheirRoutines) {
  class Child : public Behaviour {};
  class Parent : public Behaviour {
   public:
    Ptr<Child> child;
    bool started = false;
    void OnEnable() override {
      if (child) started = child->StartCoroutine([]() -> Routine { co_await Wait::Frame(); }()).IsRunning();
    }
  };
  auto* parent = GameObject::Create("panel");
  parent->SetActive(false);
  auto* p = parent->AddComponent<Parent>();
  p->child = GameObject::Create("content", parent)->AddComponent<Child>();
  parent->SetActive(true);
  EXPECT_TRUE(p->started);
}

namespace {

// Enables or disables another behaviour from its own Update.
class Switcher : public Behaviour {
 public:
  Behaviour* target = nullptr;
  bool enable = true;
  void Update() override {
    g_log.push_back("switch.Update");
    if (target) target->SetEnabled(enable);
    target = nullptr;
  }
};

}  // namespace

// The frame visits only enabled behaviours on active objects, always in the order they were
// added; one enabled during the walk is updated in that frame when it comes later in the order.
TEST_F(Lifecycle, UpdatesFollowEnablingInRegistrationOrderWithinTheFrame) {
  auto* go = GameObject::Create("a");
  auto* first = AddRecorder(go, "first");
  auto* switcher = go->AddComponent<Switcher>();
  auto* late = AddRecorder(go, "late");
  auto* early = first;
  Application::Step(1);
  early->SetEnabled(false);
  late->SetEnabled(false);
  g_log.clear();
  Application::Step(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"switch.Update"}));

  // Enabled from the switcher's Update: the later one runs in this frame, the earlier one next.
  g_log.clear();
  switcher->target = late;
  Application::Step(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"switch.Update", "late.OnEnable", "late.Update", "late.LateUpdate"}));
  g_log.clear();
  switcher->target = early;
  Application::Step(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"switch.Update", "first.OnEnable", "late.Update", "first.LateUpdate",
                                             "late.LateUpdate"}));
  g_log.clear();
  Application::Step(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"first.Update", "switch.Update", "late.Update", "first.LateUpdate",
                                             "late.LateUpdate"}));

  // A behaviour first enabled after a long time inactive still starts before its first update.
  auto* sleeper = GameObject::Create("sleeper");
  sleeper->SetActive(false);
  AddRecorder(sleeper, "s");
  Application::Step(3);
  g_log.clear();
  sleeper->SetActive(true);
  Application::Step(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "first.Update", "switch.Update",
                                             "late.Update", "s.Update", "first.LateUpdate", "late.LateUpdate",
                                             "s.LateUpdate"}));
}
