#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetHooks.h"
#include "platform/engine/Scene.h"
#include "support/DiagnosticsCapture.h"

using namespace Platform;

namespace {

// A holder of static state as game classes hold it: the hook is added beside the state.
struct Holder {
  static void ResetStatics() {
    value = 0;
    names.clear();
    ++resets;
  }
  static inline int value = 0;
  static inline std::vector<std::string> names;
  static inline int resets = 0;
  static inline const bool resetHooked_ = ResetHooks::Add(&ResetStatics);
};

// Fails the next reset only, so that later resets of this program stay clean.
bool failNextReset = false;
void FailsWhenAsked() {
  if (!failNextReset) return;
  failNextReset = false;
  throw std::runtime_error("broken holder");
}

TEST(ResetHooks, ResetReturnsAHoldersStateToItsFirstValueOnAnEmptyScene) {
  ASSERT_TRUE(Holder::resetHooked_);
  GameObject::Create("Left over");
  Holder::value = 7;
  Holder::names = {"a", "b"};
  const int before = Holder::resets;
  Application::Reset();
  EXPECT_EQ(Holder::value, 0);
  EXPECT_TRUE(Holder::names.empty());
  EXPECT_EQ(Holder::resets, before + 1);  // added twice (the test repeats), run once
  EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST(ResetHooks, AddingAgainKeepsOneHookAndAFailingHookLetsTheOthersRun) {
  const std::size_t count = ResetHooks::Count();
  ResetHooks::Add(&Holder::ResetStatics);
  EXPECT_EQ(ResetHooks::Count(), count);

  TestSupport::DiagnosticsCapture diagnostics;
  ResetHooks::Add(&FailsWhenAsked);
  failNextReset = true;
  Holder::value = 3;
  Application::Reset();
  EXPECT_EQ(Holder::value, 0);
  ASSERT_EQ(diagnostics.Count(Diagnostics::Level::Error), 1);
  EXPECT_NE(diagnostics.entries[0].message.find("broken holder"), std::string::npos);
}

}  // namespace
