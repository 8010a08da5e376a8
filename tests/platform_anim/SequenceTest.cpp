/*
 * Plays tweens and callbacks placed on a sequence's timeline and checks when they start, end and
 * repeat. The fixture advances the engine in quarter-second frames and counts them, and its tweens
 * write their name, event and frame number to a shared log, so one comparison checks order and
 * timing together. Later tests turn to ownership: a nested tween follows its sequence instead of
 * its own handle, and a tween that has started or already has a sequence is refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using namespace Platform;

namespace {

class Sequences : public EngineTest {
 protected:
  float a = 0, b = 0;
  std::vector<std::string> log;

  // The name is captured by value because the callbacks run long after this call has returned,
  // while v is held by reference and must outlive the tween.
  TweenHandle Move(float& v, float end, float duration, std::string name) {
    return Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { log.push_back(name + ".start@" + Now()); })
        .OnComplete([this, name] { log.push_back(name + ".end@" + Now()); });
  }
  std::string Callback(const std::string& name) { return name + "@" + Now(); }
  std::string Now() const { return std::to_string(frame); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Counted before the frame runs, so callbacks of the first frame log 1; a direct call to
      // Application::Frame leaves the count as it was.
      ++frame;
      Application::Frame(0.25f);
    }
  }
  int frame = 0;
};

}  // namespace

TEST_F(Sequences, AppendJoinInsertAndCallbacksAtTheirFrames) {
  // 0     0.5    1     1.5    2     2.5
  // [---- A ----][---- C ----]
  // [ B  ]   [D ]             cb  (interval)
  float c = 0, d = 0;
  auto s = Sequence::Create()
               .Append(Move(a, 1, 1, "A"))
               .Join(Move(b, 1, 0.5f, "B"))
               .Append(Move(c, 1, 1, "C"))
               .Insert(0.75f, Move(d, 1, 0.25f, "D"))
               .AppendCallback([this] { log.push_back(Callback("cb")); })
               .AppendInterval(0.5f)
               .OnComplete([this] { log.push_back("seq.end@" + Now()); });
  EXPECT_DOUBLE_EQ(s.Duration(), 2.5);
  // At 0.25 s A is a quarter through its 1 s and B, joined at the same start, is half through its
  // 0.5 s.
  Run(1);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Run(9);
  // On frame 4 the playhead stands at 1.0, where A ends, C starts and D ends; these are logged in
  // the order the tweens were added, not by start time.
  EXPECT_EQ(log, (std::vector<std::string>{"A.start@1", "B.start@1", "B.end@2", "D.start@3", "A.end@4", "C.start@4",
                                           "D.end@4", "C.end@8", "cb@8", "seq.end@10"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, OneValueChainedKeepsItsOrderThroughABigStep) {
  auto s = Sequence::Create().Append(Move(a, 100, 0.1f, "up")).Append(Move(a, 40, 0.1f, "down"));
  // The step covers all of "up" and 0.05 s of "down", so a goes to 100 and then halfway to 40,
  // which is 70.
  Application::Frame(0.15f);
  EXPECT_NEAR(a, 70, 1e-3f) << "the second tween starts from where the first ended";
  Application::Frame(0.3f);
  EXPECT_FLOAT_EQ(a, 40);
}

TEST_F(Sequences, CallbacksAtZeroAndPrependedIntervals) {
  // The prepended interval moves A from 0 to 0.5, so the timeline lasts 1 s, the four frames run
  // below.
  auto s = Sequence::Create()
               .Append(Move(a, 1, 0.5f, "A"))
               .PrependInterval(0.5f)
               .InsertCallback(0, [this] { log.push_back(Callback("zero")); });
  Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"zero@1"}));
  EXPECT_EQ(a, 0) << "A waits behind the prepended interval";
  Run(3);
  EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(Sequences, RestartLoopsReplayChildrenAndCallbacks) {
  int steps = 0;
  auto s = Sequence::Create()
               .Append(Move(a, 1, 0.5f, "A"))
               .AppendCallback([this] { log.push_back(Callback("cb")); })
               .SetLoops(3)
               .OnStepComplete([&] { ++steps; });
  Run(3);  // 0.75: into the second loop
  EXPECT_FLOAT_EQ(a, 0.5f);
  Run(3);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(steps, 3);
  // The start callback of A fires in the first loop only, while its end and the sequence callback
  // come back every 0.5 s, on frames 2, 4 and 6.
  EXPECT_EQ(log, (std::vector<std::string>{"A.start@1", "A.end@2", "cb@2", "A.end@4", "cb@4", "A.end@6", "cb@6"}));
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBackwards) {
  Sequence::Create().Append(Move(a, 1, 0.5f, "A")).Append(Move(b, 1, 0.5f, "B")).SetLoops(2, LoopType::Yoyo);
  Run(4);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  // At 1.25 s the playhead has turned and is back at 0.75, the middle of B, so A still holds its
  // end value.
  Run(1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_FLOAT_EQ(a, 1);
  Run(2);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Run(2);
  EXPECT_FLOAT_EQ(a, 0);
}

TEST_F(Sequences, KillingTheSequenceKillsItsChildrenAndChildrenObeyOnlyIt) {
  auto child = Move(a, 1, 1, "A").OnKill([this] { log.push_back("A.kill"); });
  auto s = Sequence::Create().Append(child);
  // Both calls go to a tween that belongs to a sequence and have no effect, as the next frame
  // shows.
  child.Kill();
  child.Pause();
  Run(1);
  EXPECT_FLOAT_EQ(a, 0.25f) << "a nested tween is played by its sequence alone";
  EXPECT_TRUE(child.IsActive());
  // Killing with completion plays the child to its end first, hence "A.end" before "A.kill", still
  // stamped with frame 1.
  s.Kill(true);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FALSE(child.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"A.start@1", "A.end@1", "A.kill"}));
  EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(Sequences, AChildWhoseObjectIsDestroyedIsSkipped) {
  auto* go = GameObject::Create("box");
  auto s = Sequence::Create()
               .Append(DOAnchorPosX(go->transform(), 100, 0.5f))
               .Append(Move(a, 1, 0.5f, "A"));
  Run(1);
  // The first child loses its object halfway through; the sequence must still get to A and end
  // within the 1.25 s run in total.
  Destroy(go);
  Run(4);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, StartedOrNestedTweensCannotBeAdded) {
  auto running = Move(a, 1, 1, "A");
  Run(1);
  auto inner = Move(b, 1, 1, "B");
  auto first = Sequence::Create().Append(inner);
  // One was started by the frame above and the other belongs to first, so second stays empty and
  // reports the minimum duration.
  auto second = Sequence::Create().Append(running).Append(inner);
  EXPECT_DOUBLE_EQ(second.Duration(), TweenCore::kMinDuration) << "both refused";
  second.Append(second);
  EXPECT_DOUBLE_EQ(first.Duration(), 1);
}
