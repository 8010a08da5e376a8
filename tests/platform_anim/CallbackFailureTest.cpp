// A tween or sequence callback that throws is reported with the tween's target; the tween and
// the other tweens go on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/engine/GameObject.h"
#include "support/DiagnosticsCapture.h"
#include "support/EngineFixture.h"

using namespace Platform;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Captures what the engine reports while frames run, so a test can compare the exact error text as
// well as the values the tweens leave behind.
class CallbackFailure : public EngineTest {
 protected:
  // The getter and setter hold v by reference, so the variable must live until the tween has ended
  // or been dropped.
  TweenHandle Move(float& v, float end, float duration) {
    return Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
  // A quarter second is exact in binary, so frame counts turn into times without rounding: Run(4)
  // is one second.
  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) Application::Frame(0.25f);
  }
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (auto& e : diagnostics.entries)
      if (e.level == Diagnostics::Level::Error) out.push_back(e.message);
    return out;
  }
  TestSupport::DiagnosticsCapture diagnostics;
};

}  // namespace

TEST_F(CallbackFailure, EachTweenCallbackIsReportedAndTheTweenEnds) {
  using Setter = TweenHandle (TweenHandle::*)(std::function<void()>) const;
  // The pointer to member lets one test body install the same throwing callback through a
  // different setter for each case.
  struct Case {
    std::string name;
    Setter set;
  };
  const std::vector<Case> cases = {
      {"onStart", &TweenHandle::OnStart},       {"onUpdate", &TweenHandle::OnUpdate},
      {"onStepComplete", &TweenHandle::OnStepComplete}, {"onComplete", &TweenHandle::OnComplete},
      {"onKill", &TweenHandle::OnKill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tweens and messages of the previous case must go first, because the check at the end expects
    // exactly one error.
    Application::Reset();
    diagnostics.entries.clear();
    auto* box = GameObject::Create("Box", GameObject::Create("Canvas"));
    float value = 0, other = 0;
    // onUpdate and onStepComplete fire again after the throw, so the flag limits the test to one
    // exception and one message.
    bool thrown = false;
    std::vector<std::string> after;
    // Two loops of 1 s fill the 8 frames run below, so the tween has to survive the throw to reach
    // its end.
    auto t = Move(value, 1, 1).SetTarget(box).SetLoops(2);
    (t.*c.set)([&] {
      if (thrown) return;
      thrown = true;
      throw std::runtime_error("bad " + c.name);
    });
    // In the onKill case the throwing callback is itself the kill callback, so "kill" is not
    // expected in the list.
    if (c.name != "onKill") t.OnKill([&] { after.push_back("kill"); });
    Move(other, 1, 2).OnComplete([&] { after.push_back("other"); });

    EXPECT_NO_THROW(Run(8));
    EXPECT_TRUE(thrown);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(t.IsActive());
    const std::vector<std::string> expected =
        c.name == "onKill" ? std::vector<std::string>{"other"} : std::vector<std::string>{"kill", "other"};
    EXPECT_EQ(after, expected);
    EXPECT_THAT(errors(), ElementsAre(c.name + " of a tween on 'Canvas/Box' threw: bad " + c.name));
  }
}

TEST_F(CallbackFailure, ASequenceGoesOnPastACallbackThatThrew) {
  float a = 0, b = 0;
  std::vector<std::string> log;
  Sequence::Create()
      .Append(Move(a, 1, 0.5f))
      .AppendCallback([] { throw std::runtime_error("bad callback"); })
      .AppendCallback([&] { log.push_back("next callback"); })
      .Append(Move(b, 1, 0.5f).OnComplete([&] { log.push_back("next tween"); }));
  // Six frames are 1.5 s, enough for the timeline of 1 s: a up to 0.5, both callbacks at 0.5, then
  // b.
  EXPECT_NO_THROW(Run(6));
  EXPECT_EQ(log, (std::vector<std::string>{"next callback", "next tween"}));
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_THAT(errors(), ElementsAre("a callback of a sequence threw: bad callback"));
}

TEST_F(CallbackFailure, ASetterThatThrowsStopsItsTweenOnly) {
  auto* box = GameObject::Create("Box");
  float other = 0;
  // Unlike a failing callback, a failing setter ends the tween: four frames run, yet a single
  // error is expected.
  auto bad = Tween::To<float>([] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1)
                 .SetTarget(box);
  Move(other, 1, 1);
  EXPECT_NO_THROW(Run(4));
  EXPECT_FALSE(bad.IsActive()) << "dropped, so it does not throw every frame";
  EXPECT_FLOAT_EQ(other, 1);
  EXPECT_THAT(errors(), ElementsAre("a tween on 'Box' threw: bad setter"));
}
