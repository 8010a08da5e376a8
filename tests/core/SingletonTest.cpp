/*
 * Compares the singleton bases by what they do with a second instance. The two plain ones create
 * their object on first access, while the scene ones are components that register themselves when
 * added or activated. Removal of a surplus component takes its whole GameObject and happens at the
 * end of a frame, so the scene tests step the engine before they check.
 */
#include <gtest/gtest.h>

#include "basics/SceneSingleton.h"
#include "basics/Singleton.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/EngineFixture.h"

using Platform::Application;
using Platform::GameObject;

namespace {

struct Plain : Module_Singleton::Singleton<Plain> {
  int value = 0;
};
class Locked : public Module_Singleton::LockSingleton<Locked> {
  // The constructor is private, so the base needs friendship to create the one instance.
  friend class Module_Singleton::LockSingleton<Locked>;
  Locked() = default;

 public:
  int value = 0;
};
class Generic : public Module_Singleton::GenericSingleton<Generic> {};
class Persistent : public Module_Singleton::PersistentSingleton<Persistent> {};
class Mono : public Module_Singleton::MonoSingleton<Mono> {};

using SceneSingletonTest = EngineTest;

}  // namespace

TEST(Singletons, PlainAndLockedMakeOneInstanceOnFirstRead) {
  // Written through one call and read through another, so the value survives only if both return
  // the same object.
  Plain::Instance().value = 3;
  EXPECT_EQ(Plain::Instance().value, 3);
  Locked::Instance().value = 4;
  EXPECT_EQ(&Locked::Instance(), &Locked::Instance());
  EXPECT_EQ(Locked::Instance().value, 4);
}

TEST_F(SceneSingletonTest, GenericTakesTheNewestAndKeepsTheOthers) {
  auto* a = GameObject::Create("a")->AddComponent<Generic>();
  auto* b = GameObject::Create("b")->AddComponent<Generic>();
  Application::Step();
  EXPECT_EQ(Generic::Instance(), b);
  // The older component loses the instance role but isn't scheduled for destruction.
  EXPECT_FALSE(a->IsDestroyPending());
}

TEST_F(SceneSingletonTest, PersistentKeepsTheFirstAcrossScenes) {
  auto* first = GameObject::Create("first")->AddComponent<Persistent>();
  Platform::Ptr<GameObject> second = GameObject::Create("second");
  second->AddComponent<Persistent>();
  Application::Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Persistent::Instance(), first);
  Platform::SceneManager::RegisterScene("Other", [](Platform::Scene&) {});
  Platform::SceneManager::LoadScene("Other");
  // The step lets the scene change happen; the first instance has to come through it alive.
  Application::Step();
  EXPECT_EQ(Persistent::Instance(), first);
}

TEST_F(SceneSingletonTest, MonoFindsTheFirstActiveAndRemovesLaterOnes) {
  auto* holder = GameObject::Create("holder");
  // Under an inactive parent neither component wakes when added, so both exist before the instance
  // is looked up.
  holder->SetActive(false);
  auto* early = GameObject::Create("early", holder)->AddComponent<Mono>();
  Platform::Ptr<GameObject> late = GameObject::Create("late", holder);
  late->AddComponent<Mono>();
  holder->SetActive(true);  // both wake; the first found is the instance
  Application::Step();
  EXPECT_EQ(Mono::Instance(), early);
  EXPECT_FALSE(late);
  Platform::Ptr<GameObject> extra = GameObject::Create("extra");
  // An instance is already known here, so this covers a latecomer, not two that wake together.
  extra->AddComponent<Mono>();
  Application::Step();
  EXPECT_FALSE(extra);
  EXPECT_EQ(Mono::Instance(), early);
}
